#pragma once

#include "host/platform/macos.h"
#include "standin/cells.h"

namespace standin {

/// A picture: a pixel map in a desktop program, an image with row pointers in any other.
class PictureCell : public ObjectCell {
public:
    PictureCell(const Class& objectType, int pictureWidth, int pictureHeight, int depth, bool hasPixelMap);

    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t color);
    Picture contents() const;
    zovella::TAVLpictureDescription description();
    void finish() override;

    const int width;
    const int height;
    int descriptionLocks = 0;
    PictureCell* mask = nullptr;  ///< Holds a reference.

private:
    size_t offsetOf(int x, int y) const;

    std::vector<uint8_t> bytes_;
    zovella::platform::PixMap pixMap_{};
    zovella::platform::GWorld world_{};

    std::vector<uint32_t> words_;
    std::vector<uint32_t*> rows_;
    std::unique_ptr<zovella::TAVLimage> image_;
};

/// What draws on a picture.
class GraphicsCell : public ObjectCell {
public:
    GraphicsCell(const Class& objectType, PictureCell& picture);
    void finish() override;

    PictureCell& target;  ///< Holds a reference.
};

/// A new picture of the kind that the running program has, with one reference.
PictureCell& makePicture(const Picture& contents);

}  // namespace standin
