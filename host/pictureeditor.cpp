/*
 * Opens a host picture's pixels in place and converts its rows to and from 0x00RRGGBB, whether the
 * host keeps them as a QuickDraw pixel map or as an image with row pointers. `open` tries the
 * pixel map unless the program is known to be a console one, then the image unless it is known to
 * be a desktop one. A picture that can't be read as it stands may be drawn onto a 32-bit copy,
 * which is opened instead. Success ends in `hold`, which leaves the description locked until
 * `ClosePictureReader`, and the row methods are valid only in between.
 */
#include "host/pictureeditor.h"

#include <algorithm>
#include <atomic>

namespace zovella {
namespace {

using platform::GWorld;
using platform::PixMap;

constexpr int kMaxPictureSide = 32767;
constexpr int kFullDepth = 32;
constexpr int kPackedDepth = 24;

/// Older hosts keep the lock even when they report that locking failed.
constexpr double kReleasesFailedLocksVersion = 2012.0;

// The bundle is loaded on the first call and the result is kept, null included, so a failed load
// is not tried again.
TAVLproc findQuickDrawFunction(const char* name) {
    static const platform::Bundle* const bundle = platform::LoadFrameworkBundle("ApplicationServices.framework");
    return bundle ? platform::findFunction(*bundle, name) : nullptr;
}

template <class Signature>
using QuickDraw = Service<Signature, findQuickDrawFunction>;

QuickDraw<PixMap*(GWorld*)> GetGWorldPixMap{"GetGWorldPixMap"};
QuickDraw<int16_t(PixMap*)> GetPixDepth{"GetPixDepth"};
QuickDraw<bool(PixMap*)> LockPixels{"LockPixels"};
QuickDraw<void(PixMap*)> UnlockPixels{"UnlockPixels"};
QuickDraw<uint8_t*(PixMap*)> GetPixBaseAddr{"GetPixBaseAddr"};
QuickDraw<int(PixMap*)> GetPixRowBytes{"GetPixRowBytes"};

/// A fact about the host that is learnt once and never forgotten. Threads may learn it at once; they learn the same,
/// and it orders nothing else, so it needs no ordering itself.
class Learnt {
public:
    explicit operator bool() const { return known_.load(std::memory_order_relaxed); }
    void learn() { known_.store(true, std::memory_order_relaxed); }

private:
    std::atomic<bool> known_ = false;
};

// The kind of program decides how pictures are kept. Where the host doesn't tell, the first picture does.
Learnt IsDesktop;
Learnt IsConsole;

// When none of these classes exists both flags stay false, and `open` tries both forms until
// `openGWorld` or `openImage` settles it.
void learnKindOfProgram() {
    if (IsDesktop || IsConsole) return;
    if (TAVLGetClassRef("Application")) {
        IsDesktop.learn();
    } else if (TAVLGetClassRef("WebApplication") || TAVLGetClassRef("ConsoleApplication")) {
        IsConsole.learn();
    }
}

bool TAVLLockPictureDescriptionX(TAVLpicture picture, TAVLpictureDescription& description, PictureType type) {
    if (TAVLLockPictureDescriptionAs(picture, &description, type)) return true;
    // Without this an older host would keep the picture locked for good, as callers unlock only
    // after success.
    if (tqversion < kReleasesFailedLocksVersion) TAVLUnlockPictureDescription(picture);
    return false;
}

/// Null unless the description is of an image with rows of 32-bit pixels.
const TAVLimage* imageOf(const TAVLpictureDescription& description) {
    // What `pixels` points to depends on `type`, so the cast waits for that check.
    const auto* image = description.type == kImagePicture ? static_cast<const TAVLimage*>(description.pixels) : nullptr;
    return image && !image->paletted && image->rows ? image : nullptr;
}

bool copyRows(const TAVLimage* to, const TAVLimage* from) {
    if (!to || !from || to->width != from->width || to->height != from->height) return false;
    // Each row has its own pointer, so nothing is assumed about the distance between rows. Whole
    // words are copied, top byte included.
    for (Word y = 0; y < from->height; ++y) std::copy_n(from->rows[y], from->width, to->rows[y]);
    return true;
}

/// Copies a whole picture onto one of the same size without the host's help.
bool OwnCopy(TAVLpicture target, TAVLpicture source) {
    TAVLpictureDescription from{}, to{};
    if (!TAVLLockPictureDescriptionX(source, from, kImagePicture)) return false;
    bool copied = false;
    // If the target can't be locked, control still reaches the unlock of the source below.
    if (TAVLLockPictureDescriptionX(target, to, kImagePicture)) {
        copied = copyRows(imageOf(to), imageOf(from));
        TAVLUnlockPictureDescription(target);
        TAVLPictureClearCache(target);
    }
    TAVLUnlockPictureDescription(source);
    return copied;
}

/// Draws all of `source` at the top left of `target`, whose graphics is given.
bool GraphicsDrawPicture(TAVLobject graphics, TAVLpicture target, TAVLpicture source, int width, int height) {
    using DrawPicture = void (*)(TAVLobject, TAVLpicture, int, int, int, int, int, int, int, int);
    // The host finds the method by this full declaration. A call through a plain pointer applies
    // none of its defaults, so all ten arguments are passed below.
    const auto draw = reinterpret_cast<DrawPicture>(TAVLLoadObjectMethod(
        graphics,
        "DrawPicture(Image as Picture, x as Integer, y as Integer, w as Integer, h as Integer, sx as Integer = 0, "
        "sy as Integer = 0, sw as Integer = -10000, sh as Integer = -10000)"));
    if (!draw) return OwnCopy(target, source);
    draw(graphics, source, 0, 0, width, height, 0, 0, width, height);
    return true;
}

// Gives null for a side below 1 or when the host makes no picture; `open` refuses null, so callers
// can pass the result straight on.
PictureReference copyAtFullDepth(TAVLpicture picture, int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    PictureReference copy(TAVLNewPicture(width, height, kFullDepth));
    if (!copy) return nullptr;
    if (const ObjectReference graphics{TAVLGetPictureGraphics(copy.get())}) {
        GraphicsDrawPicture(graphics.get(), copy.get(), picture, width, height);
    }
    return copy;
}

// An unreadable property counts as 0, which `copyAtFullDepth` then rejects as a size.
int integerProperty(TAVLobject object, const char* name) {
    int value = 0;
    return TAVLGetPropValue(object, name, &value) ? value : 0;
}

PictureReference ClonePicture(TAVLpicture picture) {
    return copyAtFullDepth(picture, integerProperty(picture, "Width"), integerProperty(picture, "Height"));
}

/// Reads pixels of `size` bytes that end in red, green and blue.
template <int size>
void unpack(const uint8_t* pixel, std::span<uint32_t> colors) {
    for (uint32_t& color : colors) {
        // Counting back from `size` skips a leading pad byte: the four bytes 00 12 34 56 and the
        // three bytes 12 34 56 both give 0x123456.
        color = pixel[size - 3] << 16 | pixel[size - 2] << 8 | pixel[size - 1];
        pixel += size;
    }
}

template <int size>
void pack(std::span<const uint32_t> colors, uint8_t* pixel) {
    for (const uint32_t color : colors) {
        // Only the four-byte layout has a pad byte, so 0x123456 becomes FF 12 34 56 there and 12
        // 34 56 in the other.
        if (size == 4) *pixel++ = 0xFF;
        for (const int shift : {16, 8, 0}) *pixel++ = static_cast<uint8_t>(color >> shift);
    }
}

}  // namespace

bool PictureEditor::GetPictureReader(TAVLpicture picture) { return open(picture, Access::ReadOrCopy); }

bool PictureEditor::NewPictureWriter(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
    // `hold` takes a reference of its own, so the picture outlives this local one.
    const PictureReference picture(TAVLNewPicture(width, height, kFullDepth));
    if (!open(picture.get(), Access::Write)) return false;
    // The held size comes from the host's description. A picture smaller than requested is
    // refused, because the caller would write past its rows.
    if (width_ >= width && height_ >= height) return true;
    ClosePictureReader();
    return false;
}

TAVLpicture PictureEditor::RenderPictureWriter() {
    const TAVLpicture picture = picture_.get();
    if (!picture) return nullptr;
    // Closing drops the editor's reference, which may be the last, so the caller's is taken first.
    TAVLLockObject(picture);
    ClosePictureReader();
    TAVLPictureClearCache(picture);
    return picture;
}

// Undoes the steps of opening in reverse, and releases the picture last because the calls before
// it still need it. Closing twice is harmless, so the destructor may follow an explicit close.
void PictureEditor::ClosePictureReader() {
    if (pixMap_) UnlockPixels(pixMap_);
    pixMap_ = nullptr;
    if (!picture_) return;
    TAVLUnlockPictureDescription(picture_.get());
    if (written_) TAVLPictureClearCache(picture_.get());
    picture_.reset();
}

// A copy is opened with `Access::Read`: it may be as unreadable as its original, and copying would then never end.
bool PictureEditor::open(TAVLpicture picture, Access access) {
    // Closing first means that a failed open leaves the editor with no picture, not with the
    // previous one.
    ClosePictureReader();
    if (!picture) return false;
    learnKindOfProgram();

    TAVLpictureDescription description{};
    if (!IsConsole && TAVLLockPictureDescription(picture, &description)) {
        // The lock passes to `openGWorld`, which either keeps it or releases it.
        if (description.type == kGWorldPicture) return openGWorld(picture, description, access);
        TAVLUnlockPictureDescription(picture);
        if (access == Access::ReadOrCopy) {
            if (const PictureReference copy = ClonePicture(picture)) return open(copy.get(), Access::Read);
        }
    }
    return !IsDesktop && openImage(picture, access);
}

// The description is locked on entry, and stays so only if this very picture is opened.
bool PictureEditor::openGWorld(TAVLpicture picture, const TAVLpictureDescription& description, Access access) {
    // Such a description is proof enough of a desktop program, and from here on `openImage` is no
    // longer tried.
    IsDesktop.learn();
    PixMap* const map = description.pixels ? GetGWorldPixMap(static_cast<GWorld*>(description.pixels)) : nullptr;
    const int depth = map ? GetPixDepth(map) : 0;
    // Other depths, such as 16, have no `Layout` to read them with.
    const bool readable = depth == kFullDepth || depth == kPackedDepth;
    if (readable && LockPixels(map)) {
        firstRow_ = GetPixBaseAddr(map);
        if (firstRow_) {
            pixMap_ = map;
            rowBytes_ = GetPixRowBytes(map);
            hold(picture, description, depth == kFullDepth ? Layout::XRGB : Layout::RGB, access);
            return true;
        }
        UnlockPixels(map);
    }
    TAVLUnlockPictureDescription(picture);
    // A copy helps only when the depth is the obstacle. A missing map, or a suitable one that
    // would not lock, is a failure at once.
    if (!map || readable || access != Access::ReadOrCopy) return false;
    const PictureReference copy =
        copyAtFullDepth(picture, static_cast<int>(description.width), static_cast<int>(description.height));
    return open(copy.get(), Access::Read);
}

bool PictureEditor::openImage(TAVLpicture picture, Access access) {
    TAVLpictureDescription description{};
    if (!TAVLLockPictureDescriptionX(picture, description, kImagePicture)) return false;
    // Learnt as soon as the host grants the image form, even if this image is refused below.
    IsConsole.learn();
    const TAVLimage* const image = imageOf(description);
    if (!image || !image->trueColor) {
        TAVLUnlockPictureDescription(picture);
        return false;
    }
    rows_ = image->rows;
    hold(picture, description, Layout::Words, access);
    return true;
}

// Called last, when nothing more can fail, because `ClosePictureReader` takes a held picture to be
// locked. The reference added here is the one that `picture_` later gives up.
void PictureEditor::hold(TAVLpicture picture, const TAVLpictureDescription& description, Layout layout, Access access) {
    TAVLLockObject(picture);
    picture_.reset(picture);
    written_ = access == Access::Write;
    width_ = static_cast<int>(description.width);
    height_ = static_cast<int>(description.height);
    layout_ = layout;
}

// Nothing is checked here: `y` must be from 0 to `height() - 1`, and `colors` no longer than
// `width()`.
void PictureEditor::readRow(int y, std::span<uint32_t> colors) const {
    switch (layout_) {
        case Layout::RGB: return unpack<3>(pixMapRow(y), colors);
        case Layout::XRGB: return unpack<4>(pixMapRow(y), colors);
        // The top byte of a word is no part of the colour: 0xFF123456 reads as 0x123456.
        case Layout::Words:
            std::transform(rows_[y], rows_[y] + colors.size(), colors.begin(),
                           [](uint32_t word) { return word & 0xFFFFFF; });
    }
}

void PictureEditor::writeRow(int y, std::span<const uint32_t> colors) {
    switch (layout_) {
        case Layout::RGB: return pack<3>(colors, pixMapRow(y));
        case Layout::XRGB: return pack<4>(colors, pixMapRow(y));
        // Words are stored unchanged, top byte included, whereas `pack` sets that byte itself.
        case Layout::Words: std::ranges::copy(colors, rows_[y]);
    }
}

}  // namespace zovella
