#pragma once

#include <zovella/basechart.h>

class Axis;
class ColorAxis;

/// What the surface chart and the 3D scatter chart share: a box-shaped plot region seen from any direction, its three
/// far walls, the x, y and z axes and a colour axis. The z axis is the upright one.
///
/// The xy wall is the floor, or the ceiling when the box is seen from below. The axes belong to the chart.
class ThreeDChart : public virtual BaseChart {
public:
    /// Puts the centre of the box at the pixel (cx, cy) and sets its size along the three axes in pixels. By default it
    /// is centred, half as wide and deep as the chart is wide, and half as high.
    virtual void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) = 0;
    /// Sets the view in degrees: the box is turned about its upright axis by `rotation`, seen from `elevation` above
    /// the horizon, and twisted about the line of sight. `NoValue` keeps an angle; they start as 30, 45 and 0.
    virtual void setViewAngle(double elevation, double rotation = 0, double twist = 0) = 0;
    /// Sets about how many percent larger the nearest edge of the box looks than its centre; 12 by default. 0 gives a
    /// parallel projection, and `NoValue` keeps the setting.
    virtual void setPerspective(double perspective) = 0;

    /// The axis along the width of the box.
    virtual Axis* xAxis() = 0;
    /// The axis along the depth of the box.
    virtual Axis* yAxis() = 0;
    /// The upright axis.
    virtual Axis* zAxis() = 0;
    /// Chooses between the two outer edges of the walls for the z axis: `kLeft`, `kRight`, the farther one (`kBottom`)
    /// or the nearer one (`kTop`, the default, and any other value).
    virtual void setZAxisPos(int pos) = 0;
    /// Shows the colour axis, `length` pixels long (the height of the box when negative), with the point of its box
    /// that `alignment` names at (x, y) and its labels on the side `orientation`.
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    /// The axis that maps z values to colours. It follows the z axis until it is given a scale or an automatic scaling
    /// of its own, or `syncAxis(nullptr)` frees it.
    virtual ColorAxis* colorAxis() = 0;

    /// Shows or hides each wall, with its grid and the axes that lie on it.
    virtual void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) = 0;
    /// Sets the colours of the walls and of their borders. -1 gives a wall the colour of the argument before it, and
    /// otherwise keeps a colour.
    virtual void setWallColor(int xyColor, int yzColor = -1, int zxColor = -1, int borderColor = -1) = 0;
    /// Sets the thickness of the walls in pixels; 10 by default. -1 repeats the argument before it, and a negative
    /// thickness is ignored.
    virtual void setWallThickness(int xyThickness, int yzThickness = -1, int zxThickness = -1) = 0;
    /// Sets the colours of the grid lines on the walls. -1 gives a major colour that of the argument before it, and a
    /// minor colour that of its major one; a colour that is still -1 then is kept.
    virtual void setWallGrid(int majorXGridColor, int majorYGridColor = -1, int majorZGridColor = -1,
                             int minorXGridColor = -1, int minorYGridColor = -1, int minorZGridColor = -1) = 0;
};
