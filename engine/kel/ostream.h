#pragma once

#include <zovella/arrays.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace kel {

/// A sink for bytes and text. It formats nothing and never throws: what cannot be written is dropped, and `failed()`
/// tells so afterwards.
class ostream {
public:
    ostream() = default;
    ostream(const ostream&) = delete;
    ostream& operator=(const ostream&) = delete;
    virtual ~ostream() = default;

    virtual void write(const void* data, std::size_t n) = 0;
    virtual void flush() {}
    /// Makes room for `n` more bytes; false when there is none.
    virtual bool ensureSize(std::size_t /*n*/) { return true; }
    bool failed() const { return failed_; }

    ostream& operator<<(std::string_view text) {
        write(text.data(), text.size());
        return *this;
    }
    /// A null text writes nothing.
    ostream& operator<<(const char* text) { return text ? *this << std::string_view(text) : *this; }
    ostream& operator<<(char c) {
        write(&c, 1);
        return *this;
    }
    /// Numbers would silently narrow to a character; format them first.
    ostream& operator<<(int) = delete;

protected:
    bool failed_ = false;
};

/// A stream into a growing buffer in memory. It holds at most `INT_MAX` bytes, the most that a `MemBlock` can show.
class ostrstream final : public ostream {
public:
    void write(const void* data, std::size_t n) override;
    bool ensureSize(std::size_t n) override;

    /// Forgets the content and any failure, and keeps the allocation.
    void clear();
    /// Drops everything after the first `size` bytes.
    void truncate(std::size_t size);
    /// Gives the content away with its allocation, and starts empty.
    std::string release();

    // The results of these stay valid until the stream is next changed.
    std::size_t size() const { return buffer_.size(); }
    std::string_view text() const { return buffer_; }
    MemBlock block() const { return {static_cast<int>(size()), buffer_.empty() ? nullptr : buffer_.data()}; }
    /// The content as a C text.
    const char* ensureNullTerminated() const { return buffer_.c_str(); }

private:
    std::string buffer_;
};

/// A stream into a file, which is created or emptied. It has failed from the start when that is not possible.
class ofstream final : public ostream {
public:
    explicit ofstream(const char* path);
    ~ofstream() override { close(); }

    void write(const void* data, std::size_t n) override;
    void flush() override;
    /// Closes the file; true when everything has been written.
    bool close();

private:
    std::FILE* file_;
};

}  // namespace kel
