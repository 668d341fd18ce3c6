#pragma once

#include <span>

#include "host/services.h"

namespace zovella {

/// The pixels of a host picture, open for reading or writing, however the host keeps them. Colours are 0x00RRGGBB.
class PictureEditor {
public:
    PictureEditor() = default;
    PictureEditor(const PictureEditor&) = delete;
    PictureEditor& operator=(const PictureEditor&) = delete;
    ~PictureEditor() { ClosePictureReader(); }

    /// Opens `picture`, or a 32-bit copy of it when its own pixels cannot be read.
    bool GetPictureReader(TAVLpicture picture);

    /// Opens a new 32-bit picture for writing.
    bool NewPictureWriter(int width, int height);

    /// Closes the editor and gives the picture that was written, with one reference.
    TAVLpicture RenderPictureWriter();

    /// Lets go of the open picture, if any; one that was written is told that its pixels changed.
    void ClosePictureReader();

    int width() const { return width_; }
    int height() const { return height_; }

    /// Reads row `y`, counted from the top. `colors` covers the row from its left end and may be shorter than it.
    void readRow(int y, std::span<uint32_t> colors) const;

    /// Writes row `y` as `readRow` reads it.
    void writeRow(int y, std::span<const uint32_t> colors);

private:
    enum class Access { Read, ReadOrCopy, Write };
    enum class Layout { Words, RGB, XRGB };

    bool open(TAVLpicture picture, Access access);
    bool openGWorld(TAVLpicture picture, const TAVLpictureDescription& description, Access access);
    bool openImage(TAVLpicture picture, Access access);
    void hold(TAVLpicture picture, const TAVLpictureDescription& description, Layout layout, Access access);
    uint8_t* pixMapRow(int y) const { return firstRow_ + ptrdiff_t{y} * rowBytes_; }

    PictureReference picture_;
    bool written_ = false;
    int width_ = 0;
    int height_ = 0;
    Layout layout_ = Layout::Words;

    // Desktop programs
    platform::PixMap* pixMap_ = nullptr;
    uint8_t* firstRow_ = nullptr;
    int rowBytes_ = 0;

    // Console and web programs
    uint32_t** rows_ = nullptr;
};

}  // namespace zovella
