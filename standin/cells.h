#pragma once

// The things that the host lends the plug-in and counts references to.

#include <map>

#include "standin/host.h"

namespace standin {

class Cell {
public:
    Cell() = default;
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    virtual ~Cell() = default;

    /// What the plug-in knows the cell by.
    virtual void* address() = 0;

    virtual std::string describe() const = 0;

    /// Runs at the last release, while the cell can still be found.
    virtual void finish() {}

    int references = 1;
};

class StringCell : public Cell {
public:
    /// `showInside` fills the words that plug-ins read on older hosts.
    StringCell(std::string_view bytes, zovella::Encoding encoding, bool showInside);

    void* address() override { return &inside_; }
    std::string describe() const override { return "string " + std::string(bytes().substr(0, 40)); }

    /// They are followed by a NUL.
    std::string_view bytes() const { return std::string_view(storage_).substr(1); }

    /// The bytes in another encoding; nothing when the text cannot be written in it.
    std::optional<std::string> bytesIn(zovella::Encoding wanted) const;

    zovella::Encoding encoding;

private:
    std::string storage_;
    zovella::TAVLstringStruct inside_{};
};

class AnyArrayCell : public Cell {
public:
    void* address() override { return &inside_; }
    std::string describe() const override { return "array of " + std::to_string(size()); }

    virtual size_t size() const = 0;
    virtual zovella::TAVLproc getter() const = 0;
    virtual zovella::TAVLproc setter() const = 0;
    virtual zovella::TAVLproc inserter() const = 0;

protected:
    zovella::TAVLarrayStruct inside_{};
};

/// Strings and objects are kept as their addresses, each with a reference.
template <class Element>
class ArrayCell : public AnyArrayCell {
public:
    explicit ArrayCell(std::vector<Element> elements);

    const std::vector<Element>& elements() const { return elements_; }
    size_t size() const override { return elements_.size(); }
    zovella::TAVLproc getter() const override;
    zovella::TAVLproc setter() const override;
    zovella::TAVLproc inserter() const override;
    void finish() override;

private:
    static Element get(void* array, int index);
    static void set(void* array, Element value, int index);
    static void insert(void* array, int index, Element value);

    std::vector<Element> elements_;
};

class ObjectCell : public Cell {
public:
    explicit ObjectCell(const Class& objectType);

    void* address() override { return memory_.data(); }
    std::string describe() const override { return type.name; }

    /// Runs the destructors of the class and its superclasses.
    void finish() override;

    const Class& type;
    std::map<std::string, int> integers;  ///< Properties, by name.
    std::string message;                  ///< Of an exception.

private:
    std::vector<char> memory_;
};

class FolderItemCell : public ObjectCell {
public:
    FolderItemCell(const Class& objectType, std::string_view itemPath, FileRoute itemRoute);

    std::string path;  ///< Absolute.
    FileRoute route;
};

class MemoryBlockCell : public ObjectCell {
public:
    MemoryBlockCell(const Class& objectType, size_t size) : ObjectCell(objectType), bytes(size, '\0') {}

    std::string bytes;
};

/// Converts between the host's encodings; nothing when that cannot be done.
std::optional<std::string> convertText(std::string_view bytes, zovella::Encoding from, zovella::Encoding to);

}  // namespace standin
