#pragma once

class DrawArea;

namespace zovella {

/// A small drawing of fixed size, such as a legend icon. Mark-up text can show one that is registered on its canvas.
class Shape {
public:
    virtual ~Shape() = default;

    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// Draws the shape with the top-left corner of its box at (x, y).
    virtual void paintAt(DrawArea* canvas, int x, int y) const = 0;
};

}  // namespace zovella
