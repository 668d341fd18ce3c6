/*
 * Puts typed C++ classes over the flat entries for surface and 3D scatter charts. ThreeDChart
 * holds the operations both chart kinds share, and SurfaceChart and ThreeDScatterChart add their
 * own. A public chart constructor creates the engine object, then delegates to a private
 * constructor that converts the handle for the base class and stores the specific one. Each level
 * therefore keeps its own typed pointer to one engine chart. Axes and scatter groups come back
 * from the engine as handles and are wrapped by keep before the caller sees them.
 */
#pragma once

// The wrappers of the surface and 3D scatter charts.
// The operations are described in <zovella/surfacechart.h>, <zovella/threedchart.h>, <zovella/threedscatterchart.h>.

#include "api/flat/threedchart.h"
#include "api/wrappers/axis.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/drawarea.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::ThreeDChart`.
class ThreeDChart : public BaseChart {
public:
    ThreeDChartInternal* handle() const { return handle_; }

    void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) {
        CThreeDChart_setPlotRegion(handle_, cx, cy, xWidth, yDepth, zHeight);
    }
    void setViewAngle(double elevation, double rotation = 0, double twist = 0) {
        CThreeDChart_setViewAngle(handle_, elevation, rotation, twist);
    }
    void setPerspective(double perspective) { CThreeDChart_setPerspective(handle_, perspective); }
    // The three axis getters ask the engine for its axis handle and pass it to keep, so callers
    // receive an Axis wrapper and not the engine's own object.
    Axis* xAxis() { return keep<Axis>(CThreeDChart_xAxis(handle_)); }
    Axis* yAxis() { return keep<Axis>(CThreeDChart_yAxis(handle_)); }
    Axis* zAxis() { return keep<Axis>(CThreeDChart_zAxis(handle_)); }
    void setZAxisPos(int pos) { CThreeDChart_setZAxisPos(handle_, pos); }
    // Both this call and colorAxis return a ColorAxis made from the handle the engine gives back,
    // so the axis can be configured through the result.
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) {
        return keep<ColorAxis>(CThreeDChart_setColorAxis(handle_, x, y, alignment, length, orientation));
    }
    ColorAxis* colorAxis() { return keep<ColorAxis>(CThreeDChart_colorAxis(handle_)); }
    void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) {
        CThreeDChart_setWallVisibility(handle_, xyVisible, yzVisible, zxVisible);
    }
    // Only the first colour is required. setWallColor(0xFFFFFF) sends 0xFFFFFF, -1, -1, -1, and
    // the engine decides what -1 stands for; nothing is substituted here. The thickness and grid
    // setters below work the same way.
    void setWallColor(int xyColor, int yzColor = -1, int zxColor = -1, int borderColor = -1) {
        CThreeDChart_setWallColor(handle_, xyColor, yzColor, zxColor, borderColor);
    }
    void setWallThickness(int xyThickness, int yzThickness = -1, int zxThickness = -1) {
        CThreeDChart_setWallThickness(handle_, xyThickness, yzThickness, zxThickness);
    }
    void setWallGrid(int majorXGridColor, int majorYGridColor = -1, int majorZGridColor = -1, int minorXGridColor = -1,
                     int minorYGridColor = -1, int minorZGridColor = -1) {
        CThreeDChart_setWallGrid(handle_, majorXGridColor, majorYGridColor, majorZGridColor, minorXGridColor,
                                 minorYGridColor, minorZGridColor);
    }

protected:
    // Protected, so only derived charts can build this part. The base is initialised before
    // handle_, which is why the conversion has to read the parameter h; handle_ has no value yet
    // at that point.
    explicit ThreeDChart(ThreeDChartInternal* h) : BaseChart(ThreeDChart2BaseChart(h)), handle_(h) {}

private:
    // The same engine chart that BaseChart was given, kept in its ThreeDChart type so that the
    // calls above need no conversion.
    ThreeDChartInternal* handle_;
};

/// Wraps `::SurfaceChart`.
class SurfaceChart : public ThreeDChart {
public:
    // Creates the engine chart first, then delegates to the private constructor with the resulting
    // handle. The pointer argument selects that constructor, as this one needs at least two
    // integers.
    SurfaceChart(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                 int raisedEffect = 0)
        : SurfaceChart(CSurfaceChart_create(width, height, bgColor, edgeColor, raisedEffect)) {}
    // Hides ThreeDChart::handle, which is not virtual. The static type of the expression decides
    // which handle comes back: through a ThreeDChart pointer the same object yields a
    // ThreeDChartInternal pointer.
    SurfaceChartInternal* handle() const { return handle_; }

    // The arrays travel as separate pointer and length pairs in the order x, y, z. Their lengths
    // are not compared here; any relation between them is up to the engine.
    void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData) {
        CSurfaceChart_setData(handle_, xData.data, xData.len, yData.data, yData.len, zData.data, zData.len);
    }
    // With one argument, as in setInterpolation(50), the engine receives 50, -1 and true, so
    // smoothing is on unless the caller turns it off.
    void setInterpolation(int xSamples, int ySamples = -1, bool isSmooth = true) {
        CSurfaceChart_setInterpolation(handle_, xSamples, ySamples, isSmooth);
    }
    void setLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 1,
                     double shininess = 8) {
        CSurfaceChart_setLighting(handle_, ambientIntensity, diffuseIntensity, specularIntensity, shininess);
    }
    void setShadingMode(int shadingMode, int wireWidth = 1) {
        CSurfaceChart_setShadingMode(handle_, shadingMode, wireWidth);
    }
    void setSurfaceAxisGrid(int majorXGridColor, int majorYGridColor = -1, int minorXGridColor = -1,
                            int minorYGridColor = -1) {
        CSurfaceChart_setSurfaceAxisGrid(handle_, majorXGridColor, majorYGridColor, minorXGridColor, minorYGridColor);
    }
    void setSurfaceDataGrid(int xGridColor, int yGridColor = -1) {
        CSurfaceChart_setSurfaceDataGrid(handle_, xGridColor, yGridColor);
    }
    void setContourColor(int contourColor, int minorContourColor = -1) {
        CSurfaceChart_setContourColor(handle_, contourColor, minorContourColor);
    }
    void setBackSideBrightness(double brightness) { CSurfaceChart_setBackSideBrightness(handle_, brightness); }
    void setBackSideColor(int color) { CSurfaceChart_setBackSideColor(handle_, color); }
    // Unlike setLighting, this has no defaults: all four values must be given.
    void setBackSideLighting(double ambientLight, double diffuseLight, double specularLight, double shininess) {
        CSurfaceChart_setBackSideLighting(handle_, ambientLight, diffuseLight, specularLight, shininess);
    }

private:
    // Converts h upwards for the base class, then stores it unconverted. Both handles must refer
    // to the same chart, so they are derived from one parameter.
    explicit SurfaceChart(SurfaceChartInternal* h) : ThreeDChart(SurfaceChart2ThreeDChart(h)), handle_(h) {}

    SurfaceChartInternal* handle_;
};

/// Wraps `::ThreeDScatterGroup`.
class ThreeDScatterGroup : public AutoDestroy {
public:
    explicit ThreeDScatterGroup(ThreeDScatterGroupInternal* h) : handle_(h) {}
    ThreeDScatterGroupInternal* handle() const { return handle_; }

    // The type of the first argument selects among the four overloads, each with its own flat
    // entry. A literal 0 is an exact match for int and lands here, while a bare nullptr is
    // ambiguous between the image file and the DrawArea forms and does not compile.
    void setDataSymbol(int symbol, int size = 5, int fillColor = -1, int edgeColor = -1, int lineWidth = 1) {
        CThreeDScatterGroup_setDataSymbol(handle_, symbol, size, fillColor, edgeColor, lineWidth);
    }
    void setDataSymbol(const char* imageFile) { CThreeDScatterGroup_setDataSymbol2(handle_, imageFile); }
    void setDataSymbol(const DrawArea* image) { CThreeDScatterGroup_setDataSymbol3(handle_, handleOf(image)); }
    // The default size is 11 here, against 5 in the overload for built-in symbols, so switching
    // between the two without giving a size changes the size passed on.
    void setDataSymbol(IntArray polygon, int size = 11, int fillColor = -1, int edgeColor = -1) {
        CThreeDScatterGroup_setDataSymbol4(handle_, polygon.data, polygon.len, size, fillColor, edgeColor);
    }
    void setDropLine(int dropLineColor = kLineColor, int dropLineWidth = 1) {
        CThreeDScatterGroup_setDropLine(handle_, dropLineColor, dropLineWidth);
    }
    void setLegendIcon(int width, int height = -1, int color = -1) {
        CThreeDScatterGroup_setLegendIcon(handle_, width, height, color);
    }

private:
    ThreeDScatterGroupInternal* handle_;
};

/// Wraps `::ThreeDScatterChart`.
class ThreeDScatterChart : public ThreeDChart {
public:
    ThreeDScatterChart(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                       int raisedEffect = 0)
        : ThreeDScatterChart(CThreeDScatterChart_create(width, height, bgColor, edgeColor, raisedEffect)) {}
    ThreeDScatterChartInternal* handle() const { return handle_; }

    // Sends three pointer and length pairs followed by the styling, then wraps the returned group
    // handle. The result can be refined afterwards, for example with setDataSymbol or setDropLine.
    ThreeDScatterGroup* addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData,
                                        const char* name = nullptr, int symbol = kCircleSymbol, int symbolSize = 5,
                                        int fillColor = -1, int edgeColor = -1) {
        return keep<ThreeDScatterGroup>(CThreeDScatterChart_addScatterGroup(handle_, xData.data, xData.len, yData.data,
                                                                            yData.len, zData.data, zData.len, name,
                                                                            symbol, symbolSize, fillColor, edgeColor));
    }

private:
    // Follows the same pattern as the SurfaceChart constructor, with the conversion entry for
    // scatter charts.
    explicit ThreeDScatterChart(ThreeDScatterChartInternal* h)
        : ThreeDChart(ThreeDScatterChart2ThreeDChart(h)), handle_(h) {}

    ThreeDScatterChartInternal* handle_;
};

}  // namespace abc
