/*
 * Binds the data set's methods for host programs and looks after the lifetime of what a data set
 * borrows. Canvases, pictures and axes are tied to the chart at the top of the ownership chain,
 * since the data set belongs to a layer and the layer to a chart. The setters first ask that chart
 * to keep the borrowed object and only then pass its wrapper to the library.
 */
#include "api/wrappers/layer.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::DataSet;

// Climbs two levels: self.owner() is the layer's host object, and the owner of that is the chart.
TAVLobject chartOf(Hosted<DataSet> self) { return ownerOf<abc::Layer>(self.owner()); }

void setPictureSymbol(Hosted<DataSet> self, TAVLpicture picture) {
    // The chart is passed along when the symbol is made from the picture. If no symbol comes back,
    // the data set keeps the one it had.
    if (const abc::DrawArea* symbol = makePictureSymbol(picture, chartOf(self))) self->setDataSymbol(symbol);
}

void setCanvasSymbol(Hosted<DataSet> self, Hosted<abc::DrawArea> canvas) {
    // The host object goes to the chart to be kept, and the wrapper inside it goes to the library.
    // Setting the symbol first could leave the library with a canvas that nothing holds, so a
    // refusal leaves the old symbol in place.
    if (keepSymbolAlive(chartOf(self), canvas.object)) self->setDataSymbol(canvas.wrapper);
}

void setUseYAxis(Hosted<DataSet> self, Hosted<abc::Axis> axis) {
    // What has to be kept is the keeper of the axis, not the axis object itself, because the axis
    // lives only as long as the chart it is part of. If that fails, the data set stays on its
    // present axis.
    if (keepLendersAlive(chartOf(self), {keeperOfAxis(axis.object)})) self->setUseYAxis(axis.wrapper);
}

// The axis may be one that another chart lent, but then this one keeps that alive, and so it is the one to keep.
const abc::Axis* getUseYAxis(Hosted<DataSet> self) {
    const abc::Axis* const axis = self->getUseYAxis();
    // Noted before the pointer is returned, so the keeper is on record by the time the host can
    // pass this axis on to another chart.
    notePartOfChart(axis, keeperOfChart(chartOf(self)));
    return axis;
}

// clang-format off
const MethodTable DataSetMethods(DataSetClass, {
    method<&DataSet::setData>("setData(data() as double)"),
    method<&DataSet::getValue>("getValue(i as integer) as double"),
    method<&DataSet::getPosition>("getPosition(i as integer) as double"),
    method<&DataSet::setDataName, nullIfEmpty(0)>("setDataName(name as string)"),
    method<&DataSet::getDataName>("getDataName as string"),
    method<&DataSet::setDataColor>(
        "setDataColor(dataColor as integer, edgeColor as integer = -1, shadowColor as integer = -1, "
        "shadowEdgeColor as integer = -1)",
        "setDataColor(dataColor as color, edgeColor as color, shadowColor as color, shadowEdgeColor as color)"),
    method<&DataSet::getDataColor>("getDataColor as integer"),
    method<&DataSet::setLineWidth>("setLineWidth(w as integer)"),
    method<&DataSet::getLegendIcon>("getLegendIcon as string"),
    method<setUseYAxis>("setUseYAxis(axis as ZVAxisRuv)"),
    method<&DataSet::setUseYAxis2>("setUseYAxis(b as boolean=true)"),
    method<getUseYAxis>("getUseYAxis as ZVAxisRuv"),
    method<&DataSet::setDataLabelFormat, nullIfEmpty(0)>("setDataLabelFormat(formatString as string)"),
    // A data set's labels start black in host programs, where C++ starts them in the chart's text colour.
    method<&DataSet::setDataLabelStyle, nullIfEmpty(0)>(
        "setDataLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = 0, "
        "fontangle as double = 0) as ZVTextBoxRuv",
        "setDataLabelStyle(font as string, fontsize as double, fontcolor as color, "
        "fontangle as double = 0) as ZVTextBoxRuv"),
    method<overload<int, int, int, int, int>(&DataSet::setDataSymbol)>(
        "setDataSymbol(symbol as integer, size as integer = 5, fillColor as integer = -1, edgeColor as integer = -1, "
        "lineWidth as integer = 1)",
        "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, "
        "lineWidth as integer = 1)"),
    method<overload<IntArray, int, int, int>(&DataSet::setDataSymbol)>(
        "setDataSymbol(polygon() as integer, size as integer = 11, fillcolor as integer = -1, "
        "edgeColor as integer = -1)",
        "setDataSymbol(polygon() as integer, size as integer, fillcolor as color, edgeColor as color)"),
    method<setCanvasSymbol>("setDataSymbol(drawobj as ZVDrawAreaRuv)"),
    method("setDataSymbol(file as folderitem)", [](DataSet& d, FilePath file) { d.setDataSymbol(file); }),
    method<overload<const char*>(&DataSet::setDataSymbol)>("setDataSymbol(ImageFilePath as string)"),
    method<setPictureSymbol>("setDataSymbol(pic as Picture)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
