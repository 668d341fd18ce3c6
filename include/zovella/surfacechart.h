#pragma once

#include <zovella/threedchart.h>

/// A chart of z = f(x, y) as a lit surface that the colour axis colours by height.
class SurfaceChart : public virtual ThreeDChart {
public:
    /// An empty chart; the arguments are those of `setSize` and `setBackground`. Release it with `destroy()`.
    static SurfaceChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                                int raisedEffect = 0);

    /// Sets the data: scattered points as three arrays of one length, or a grid as its x values, its y values and one
    /// row of z values for each y. One of a grid's x and y may be empty, and then counts from 0.
    ///
    /// A missing z value is bridged where there are data around it. Points outside a fixed x or y scale are left out;
    /// those outside a fixed z scale are moved to its end.
    virtual void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData) = 0;
    /// Resamples the data to a grid of this size, with splines or linearly. `ySamples` below 2 means `xSamples`. With
    /// fewer than 2, a grid keeps its size, and scattered points get a sample every 8 pixels, at most 100 each way.
    virtual void setInterpolation(int xSamples, int ySamples = -1, bool isSmooth = true) = 0;
    /// Sets the Phong lighting; the light shines from the viewer. A negative argument or `NoValue` keeps its setting.
    virtual void setLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 1,
                             double shininess = 8) = 0;
    /// Chooses a `SurfaceShading`. The two frames are drawn with lines `wireWidth` pixels wide, and without the grids
    /// and contours below.
    virtual void setShadingMode(int shadingMode, int wireWidth = 1) = 0;

    /// Draws lines on the surface at the ticks of the x and y axes. -1 gives the major y colour that of x, and a minor
    /// colour that of its major one; a colour that is still -1 then is kept.
    virtual void setSurfaceAxisGrid(int majorXGridColor, int majorYGridColor = -1, int minorXGridColor = -1,
                                    int minorYGridColor = -1) = 0;
    /// Draws the edges of the grid's cells: those of constant x and those of constant y. -1 for y means the x colour.
    virtual void setSurfaceDataGrid(int xGridColor, int yGridColor = -1) = 0;
    /// Draws contours on the surface at the ticks of the z axis. -1 gives minor ticks the major colour, and
    /// `kSameAsMainColor` gives each contour the colour of its level.
    virtual void setContourColor(int contourColor, int minorContourColor = -1) = 0;

    /// Lights the underside like the top, times `brightness`. This is the default, with 0.5.
    virtual void setBackSideBrightness(double brightness) = 0;
    /// Paints the underside, and the lines on it, in one unlit colour.
    virtual void setBackSideColor(int color) = 0;
    /// Gives the underside a lighting of its own, as `setLighting`. A negative argument keeps the value in its place,
    /// which may stem from one of the two calls above.
    virtual void setBackSideLighting(double ambientLight, double diffuseLight, double specularLight,
                                     double shininess) = 0;
};
