// A plug-in made of the binding's machinery and of methods that show what it does.

#include "api/wrappers/barlayer.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/drawarea.h"
#include "api/wrappers/linelayer.h"
#include "api/wrappers/xychart.h"
#include "host/chartblock.h"
#include "host/glue.h"
#include "host/pictures.h"

namespace zovella {
namespace {

using abc::MultiChart;
using abc::XYChart;

// Keeps null apart from empty text, which is the point of most conversions tested through it: null
// gives `null`, an empty string gives `<>`, and `a` gives `<a>`.
std::string show(const char* text) { return text ? '<' + std::string(text) + '>' : "null"; }

// An empty array gives an empty string, while an array with one empty text gives `<>`. An `a`
// followed by a null gives `<a>null`.
std::string showAll(StringArray texts) {
    std::string all;
    for (int i = 0; i < texts.len; ++i) all += show(texts.data[i]);
    return all;
}

std::string showThree(XYChart&, const char* a, const char* b, const char* c) { return show(a) + show(b) + show(c); }

// Each integer is narrowed to one char, so 65 gives the letter A and so does 321, which is 256
// more. Zeros are kept, because the length comes from the range and not from a terminator.
std::string bytesOf(IntArray values) { return std::string(values.data, values.data + values.len); }

// The result is a view, so the pixels it refers to must outlive this call; the static variable
// holds them. The next call replaces them, so a result has to be used up before that.
IntArray pixelsOf(TAVLpicture picture) {
    static PicturePixels pixels;
    pixels = CopyIntArray(picture);
    return pixels.view();
}

std::string decode(IntArray values, Encoding encoding) {
    const std::string bytes = bytesOf(values);
    TAVLstring string = TAVLBuildUnicodeString(bytes.data(), values.len, encoding);
    // The copy must be taken before the next line sets the string variable to null.
    const std::string text = CopyText(string);
    assignText(string, nullptr);
    return text;
}

/// Fails as the allocator would, which under the sanitizers ends the program instead.
int reserve(double bytes) {
    // The larger limit comes first, since a value above it is also above the smaller one. So 1e20
    // throws length_error, 1e13 throws bad_alloc, and 1e12 itself passes and gives 1.
    if (bytes > 1e19) throw std::length_error("longer than any container");
    if (bytes > 1e12) throw std::bad_alloc();
    return 1;
}

// clang-format off
const SharedMethodTable conversions(BaseChartClass, {
    shared<show>("text(s as string) as string"),
    shared("optionalText(s as string = \"\") as string", [](OptionalText s) { return show(s); }),
    shared("firstByte(s as string) as integer", [](char c) { return int{c}; }),
    shared("truth(b as boolean) as boolean", [](bool b) { return b == true; }),
    shared("assign(byref s as string)", [](TextVariable s) { s.assign("new"); }),
    shared<decode>("decode(bytes() as integer, encoding as integer) as string"),
    shared("path(f as folderitem) as string", [](FilePath f) { return show(f); }),
    shared("pathOrNull(f as folderitem) as string", [](FilePathOrNull f) { return show(f); }),
    shared("integers(a() as integer) as integer()", [](IntArray a) { return a; }),
    shared("doubles(a() as double) as double()", [](DoubleArray a) { return a; }),
    shared("dates(a() as date) as double()", [](DateArray a) -> DoubleArray { return a; }),
    shared<showAll>("texts(a() as string) as string"),
    shared("paths(a() as folderitem) as string", [](PathArray a) { return showAll(a); }),
    shared<pixelsOf>("pixels(p as picture) as integer()"),
    shared("fromBmp(bytes() as integer) as picture",
           [](IntArray a) { return BMPDatatoPicture({a.len, bytesOf(a).data()}); }),
    shared("need(c as ZVXYChartRuv, l as ZVLineLayerRuv, s as string) as integer",
           [](XYChart&, const abc::LineLayer&, const char*) { return 1; }),
    shared<reserve>("reserve(bytes as double) as integer"),
    shared("kindOf(x as integer) as string", [](int) { return "integer"; }),
    shared("kindOf(x as color) as string", [](int) { return "color"; }),
    shared("kindOf(x as double) as string", [](double) { return "double"; }),
    shared("kindOf(x() as double) as string", [](DoubleArray) { return "double()"; }),
    shared("kindOf(x() as integer) as string", [](IntArray) { return "integer()"; }),
    shared("kindOf(x() as date) as string", [](DateArray) { return "date()"; }),
});

// The three declarations cover a plain decimal, a hexadecimal literal in the host's notation and a
// negative value.
const ConstantTable constants(BaseChartClass, {"kSeven = 7", "kClear = &hff000000", "kLess = -2"});

const MethodTable chartMethods(BaseChartClass, {
    method<&abc::BaseChart::getWidth>("getWidth as integer"),
    destructorMethod(BaseChartDestructor),
});

// The one-argument constructor calls reserve while the arguments of make_unique are evaluated, so
// a throw comes before any XYChart exists; otherwise the chart is 1 by 1. The bar and spline
// lambdas spell out abc::Layer* as their return type, so the binding is handed the base type,
// whatever type the chart's own call returns.
const MethodTable xyMethods(XYChartClass, {
    constructor<XYChart, int, int>("Constructor(width as integer, height as integer)"),
    constructorFrom("Constructor(bytes as double)",
                    [](double bytes) { return std::make_unique<XYChart>(reserve(bytes), 1); }),
    method("grow(bytes as double, s as string) as integer",
           [](XYChart&, double bytes, const char*) { return reserve(bytes); }),
    method<showThree, nullIfEmpty(0, 2)>("show(a as string, b as string, c as string) as string"),
    method("bar as ZVLayerRuv", [](XYChart& c) -> abc::Layer* { return c.addBarLayer(kSide, 0); }),
    method("spline as ZVLayerRuv", [](XYChart& c) -> abc::Layer* { return c.addSplineLayer({}, -1, nullptr); }),
    method("scatter as ZVScatterLayerRuv", [](XYChart& c) { return ScatterLayerResult{c.addLineLayer(kOverlay, 0)}; }),
    method("radial as ZVRadialAxisRuv", [](XYChart& c) { return RadialAxisResult{c.yAxis()}; }),
    method<&XYChart::getLayer>("getLayer(i as integer) as ZVLayerRuv"),
    method("symbol(pic as picture) as ZVDrawAreaRuv",
           [](Hosted<XYChart> self, TAVLpicture pic) { return makePictureSymbol(pic, self.object); }),
});

const MethodTable multiMethods(MultiChartClass, {
    constructor<MultiChart, int, int>("Constructor(width as integer, height as integer)"),
    method("add(c as ZVBaseChartRuv)",
           [](Hosted<MultiChart> self, Hosted<abc::BaseChart> c) {
               // Needs both halves of Hosted: the chart is added through its wrapper, while the
               // next call relates the two host objects. That call comes second, so an addChart
               // that throws leaves no hold recorded.
               self->addChart(0, 0, c.wrapper);
               keepChartAlive(self.object, c.object);
           }),
    method<&MultiChart::getChart>("getChart(i as integer) as ZVBaseChartRuv"),
});

// Besides its methods, this table takes a function that receives the host object and clears the
// DrawArea block found in it.
const MethodTable surfaceMethods(DrawAreaClass, [](TAVLobject d) { clearBlock(blockOf<abc::DrawArea>(d)); }, {
    method<&abc::DrawArea::getPixel>("getPixel(x as integer, y as integer) as integer"),
});
// clang-format on

}  // namespace
}  // namespace zovella
