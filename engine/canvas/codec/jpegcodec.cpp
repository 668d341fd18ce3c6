#include "engine/canvas/codec/jpegcodec.h"

#include <array>
#include <csetjmp>
#include <cstdio>

// It needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/canvas/codec/claimedsize.h"

namespace zovella {
namespace {

constexpr int kChannels = 3;

/// An error manager that is silent and does not end the process. Warnings pass: of a cut or corrupt file libjpeg
/// only warns, and makes up the pixels that it lacks.
class ErrorTrap : public jpeg_error_mgr {
public:
    ErrorTrap() : jpeg_error_mgr{} {
        jpeg_std_error(this);
        error_exit = jumpBack;
        emit_message = [](j_common_ptr /*codec*/, int /*level*/) {};
    }

    /// Runs `calls` of libjpeg; false when it reports an error. It does so by jumping back here, so nothing that
    /// `calls` creates may have a destructor.
    template <class Calls>
    bool guarded(const Calls& calls) {
        if (setjmp(jumpPoint_)) return false;
        calls();
        return true;
    }

private:
    [[noreturn]] static void jumpBack(j_common_ptr codec) {
        std::longjmp(static_cast<ErrorTrap*>(codec->err)->jumpPoint_, 1);
    }

    std::jmp_buf jumpPoint_{};
};

class StreamDestination : public jpeg_destination_mgr {
public:
    explicit StreamDestination(kel::ostream& out) : jpeg_destination_mgr{}, out_(out) {
        init_destination = [](j_compress_ptr codec) { of(codec).pass(0); };
        empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            of(codec).pass(kBufferSize);
            return TRUE;
        };
        term_destination = [](j_compress_ptr codec) { of(codec).pass(kBufferSize - codec->dest->free_in_buffer); };
    }

private:
    static constexpr std::size_t kBufferSize = 8192;

    static StreamDestination& of(j_compress_ptr codec) { return *static_cast<StreamDestination*>(codec->dest); }

    /// Passes the first `count` bytes on and offers the whole buffer again.
    void pass(std::size_t count) {
        out_.write(buffer_.data(), count);
        next_output_byte = buffer_.data();
        free_in_buffer = kBufferSize;
    }

    kel::ostream& out_;
    std::array<JOCTET, kBufferSize> buffer_{};
};

/// A compressor or decompressor with its error manager. It is released whether or not it was ever created.
template <class State>
struct Codec : State {
    Codec() : State{} { this->err = &errors; }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<State*>(this))); }

    ErrorTrap errors;
};

void writeRows(jpeg_compress_struct& codec, PixelView image, JSAMPROW samples) {
    jpeg_start_compress(&codec, TRUE);
    for (int y = 0; y < image.height; ++y) {
        JSAMPLE* sample = samples;
        for (const Color pixel : image.row(y))
            for (const int channel : {redOf(pixel), greenOf(pixel), blueOf(pixel)})
                *sample++ = static_cast<JSAMPLE>(channel);
        jpeg_write_scanlines(&codec, &samples, 1);
    }
    jpeg_finish_compress(&codec);
}

void readRows(jpeg_decompress_struct& codec, Image& image, JSAMPROW samples) {
    for (int y = 0; y < image.height(); ++y) {
        jpeg_read_scanlines(&codec, &samples, 1);
        const JSAMPLE* sample = samples;
        for (Color& pixel : image.row(y)) {
            pixel = makeColor(0, sample[0], sample[1], sample[2]);
            sample += kChannels;
        }
    }
    jpeg_finish_decompress(&codec);
}

/// Keeps a few bytes that claim a vast size from being given the memory for it. A whole Huffman-coded file spends at
/// least a bit on each block of pixels; a cut one, or one coded arithmetically, has the allowance of the other formats
/// for what it lacks.
bool couldHoldItsBlocks(const jpeg_decompress_struct& codec, std::size_t fileSize) {
    return isCredibleSize(codec.image_width, codec.image_height, fileSize * 8 * DCTSIZE2);
}

}  // namespace

bool writeJpeg(kel::ostream& out, PixelView image, int quality, bool progressive) {
    StreamDestination destination(out);
    std::vector<JSAMPLE> samples(static_cast<std::size_t>(image.width) * kChannels);
    Codec<jpeg_compress_struct> codec;
    const auto compress = [&] {
        jpeg_create_compress(&codec);
        codec.dest = &destination;
        codec.image_width = image.width;
        codec.image_height = image.height;
        codec.input_components = kChannels;
        codec.in_color_space = JCS_RGB;
        jpeg_set_defaults(&codec);
        if (quality >= 0) jpeg_set_quality(&codec, quality, TRUE);
        if (progressive) jpeg_simple_progression(&codec);
        writeRows(codec, image, samples.data());
    };
    return codec.errors.guarded(compress) && !out.failed();
}

std::optional<JpegImage> readJpeg(std::string_view file) {
    Codec<jpeg_decompress_struct> codec;
    const auto readHeader = [&] {
        jpeg_create_decompress(&codec);
        jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&codec, TRUE);
    };
    if (!codec.errors.guarded(readHeader) || !couldHoldItsBlocks(codec, file.size())) return std::nullopt;
    codec.out_color_space = JCS_RGB;
    if (!codec.errors.guarded([&] { jpeg_start_decompress(&codec); })) return std::nullopt;

    std::optional<Image> image = tryMakeImage(codec.image_width, codec.image_height, kClear);
    if (!image) return std::nullopt;
    std::vector<JSAMPLE> samples(std::size_t{codec.image_width} * kChannels);
    JpegImage read{std::move(*image), codec.progressive_mode != 0};
    read.complete = codec.errors.guarded([&] { readRows(codec, read.image, samples.data()); });
    read.rowsRead = static_cast<int>(codec.output_scanline);
    return read;
}

}  // namespace zovella
