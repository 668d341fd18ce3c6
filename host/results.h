#pragma once

// The C++ result types that a host method can have.
//
//   C++ type                  declared as                     notes
//   void, abc::X&             nothing                         a reference is for chaining, which the host lacks
//   int, double, bool         integer, double, boolean
//   const char*, std::string  string                          UTF-8; nil when null or empty
//   MemBlock                  string                          binary; nil when empty
//   IntArray, DoubleArray     integer(), double()
//   ArrayObject               ZVArrayRuv                      a copy; nil when empty
//   TAVLpicture               picture                         from BMPDatatoPicture
//   TAVLmemoryBlock           memoryblock                     from TAVLBuildMemoryblock
//   abc::X*, const abc::X*    X's host class                  borrows the wrapper and keeps the receiver alive
//   PartOf<abc::X>            X's host class                  borrows the wrapper and keeps another object alive
//   std::unique_ptr<abc::X>   X's host class                  owns the wrapper and keeps the receiver alive
//   ScatterLayerResult        ZVScatterLayerRuv
//   RadialAxisResult          ZVRadialAxisRuv

#include "host/parameters.h"

namespace zovella {

// Two host classes have no wrapper class of their own.
struct ScatterLayerResult {
    abc::LineLayer* wrapper;
};

struct RadialAxisResult {
    abc::Axis* wrapper;
};

/// A wrapper that belongs to `owner` rather than to the receiver.
template <class Wrapper>
struct PartOf {
    TAVLobject owner;
    Wrapper* wrapper;
};

namespace glue {

/// `toHost(value, receiver)` makes the `Host` value, which is declared as `type`.
template <class T>
struct Result;

template <>
struct Result<void> {
    using Host = void;
    static constexpr HostType type{};
};

template <class Wrapper>
struct Result<Wrapper&> : Result<void> {};

template <class HostValue>
struct Returned {
    using Host = HostValue;
    static Host toHost(Host value, TAVLobject) { return value; }
};

template <>
struct Result<int> : Returned<int> {
    static constexpr HostType type{"integer"};
};

template <>
struct Result<double> : Returned<double> {
    static constexpr HostType type{"double"};
};

template <>
struct Result<bool> : Returned<Boolean> {
    static constexpr HostType type{"boolean"};
};

template <>
struct Result<TAVLpicture> : Returned<TAVLpicture> {
    static constexpr HostType type{"picture"};
};

template <>
struct Result<TAVLmemoryBlock> : Returned<TAVLmemoryBlock> {
    static constexpr HostType type{"memoryblock"};
};

struct StringResult {
    using Host = TAVLstring;
    static constexpr HostType type{"string"};
    static Host toHost(const char* text, TAVLobject) { return buildText(text); }
    static Host toHost(const std::string& text, TAVLobject) { return buildText(text.c_str()); }
    static Host toHost(MemBlock bytes, TAVLobject) { return TAVLBuildUnicodeString(bytes.data, bytes.len, kBinary); }
};

template <>
struct Result<const char*> : StringResult {};
template <>
struct Result<std::string> : StringResult {};
template <>
struct Result<MemBlock> : StringResult {};

template <>
struct Result<IntArray> {
    using Host = TAVLarray;
    static constexpr HostType type{"integer", true};
    static Host toHost(IntArray values, TAVLobject) { return buildArray(values); }
};

template <>
struct Result<DoubleArray> {
    using Host = TAVLarray;
    static constexpr HostType type{"double", true};
    static Host toHost(DoubleArray values, TAVLobject) { return buildArray(values); }
};

template <>
struct Result<ArrayObject> {
    using Host = TAVLobject;
    static constexpr HostType type{HostClass<abc::ArrayMath>::name};
    static Host toHost(ArrayObject values, TAVLobject) { return NewArrayMathRuv(values); }
};

template <class Wrapper>
struct Result<Wrapper*> {
    using Host = TAVLobject;
    using Changeable = std::remove_const_t<Wrapper>;
    static constexpr HostType type{HostClass<Changeable>::name};
    static Host toHost(Wrapper* wrapper, TAVLobject owner) { return wrap(const_cast<Changeable*>(wrapper), owner); }
};

template <class Wrapper>
struct Result<PartOf<Wrapper>> : Result<Wrapper*> {
    static TAVLobject toHost(PartOf<Wrapper> part, TAVLobject) { return wrap(part.wrapper, part.owner); }
};

template <class Wrapper>
struct Result<std::unique_ptr<Wrapper>> {
    using Host = TAVLobject;
    static constexpr HostType type{HostClass<Wrapper>::name};
    static Host toHost(std::unique_ptr<Wrapper> wrapper, TAVLobject owner) {
        return wrapOwned(std::move(wrapper), owner);
    }
};

// Templates, so that only their users need the wrappers' definitions.
template <>
struct Result<ScatterLayerResult> {
    using Host = TAVLobject;
    static constexpr HostType type{"ZVScatterLayerRuv"};
    static Host toHost(auto result, TAVLobject owner) { return wrapAs(type.name, result.wrapper, owner); }
};

template <>
struct Result<RadialAxisResult> {
    using Host = TAVLobject;
    static constexpr HostType type{"ZVRadialAxisRuv"};
    static Host toHost(auto result, TAVLobject owner) { return wrapAs(type.name, result.wrapper, owner); }
};

}  // namespace glue
}  // namespace zovella
