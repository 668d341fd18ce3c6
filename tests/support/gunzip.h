#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace zovella::test {

/// What zlib reads from one whole gzip member, which must unpack to at most `room` bytes.
inline std::string gunzip(std::string member, std::size_t room) {
    std::string bytes(room, '\0');
    z_stream stream{};
    inflateInit2(&stream, 16 + MAX_WBITS);
    stream.next_in = reinterpret_cast<Bytef*>(member.data());
    stream.avail_in = member.size();
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = room;
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u);
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    return bytes;
}

}  // namespace zovella::test
