#pragma once

#include <zovella/owned.h>

#include <memory>
#include <string_view>

#include "engine/text/blockparser.h"
#include "engine/text/textbudget.h"
#include "engine/text/textitem.h"

namespace zovella {

class DataSymbol;
class Shape;

/// The item of an "img" command: an image file, a built-in symbol ("@name") or a shape registered on the canvas
/// ("@@index"). A source that gives nothing, or more than the budget has room for, leaves a blank of the size asked
/// for.
class TTFImage final : public TextItem {
public:
    TTFImage(DrawArea* canvas, const BlockAttributes& attributes, PixelBudget& budget);
    ~TTFImage() override;

    bool startLayout(int, int, int) override { return false; }

private:
    void makeSymbol(int code, const BlockAttributes& attributes, PixelBudget& budget);
    void loadFile(std::string_view source, Size wanted, PixelBudget& budget);
    void paint(DrawArea& canvas, Point corner, int color, int alignment) const override;

    const Shape* shape_ = nullptr;
    const DrawArea* image_ = nullptr;  ///< Belongs to one of the two below, or to the canvas's cache.
    Owned<DrawArea> uncachedImage_;
    std::unique_ptr<DataSymbol> symbol_;
};

}  // namespace zovella
