#pragma once

// Host values to C++ values and back. What comes from the host is copied; what goes to it carries one reference, which
// the caller owns.

#include <zovella/arrays.h>

#include <string>
#include <vector>

#include "host/records.h"

namespace zovella {

/// The string in UTF-8; empty when it is nil or the host cannot convert it. A binary string is read as Mac Roman.
std::string CopyText(TAVLstring string);

/// A host string of that encoding, except that UTF-16 and UTF-32 become UTF-8. Nil for no bytes.
TAVLstring TAVLBuildUnicodeString(const char* bytes, int length, Encoding encoding);

/// A host string from NUL-terminated text. Nil for null and for the empty text.
TAVLstring buildText(const char* text, Encoding encoding = kUTF8);

/// Stores a new UTF-8 string in a host variable, releasing the string that it held.
void assignText(TAVLstring& variable, const char* text);

/// The POSIX path in UTF-8; empty when the item is nil or has none.
std::string UnixFilePath(TAVLfolderItem item);

// A nil array, or one too large to copy, is empty.
std::vector<int> CopyIntArray(TAVLarray array);
std::vector<double> CopyDoubleArray(TAVLarray array);
std::vector<std::string> CopyStringArray(TAVLarray array);

/// The path of each folder item, as `UnixFilePath` gives it.
std::vector<std::string> CopyPathArray(TAVLarray array);

/// The chart time of each date; `NoValue` for one that is nil or cannot be read.
std::vector<double> CopyDateArray(TAVLarray array);

// No values give an empty array; nil means that the host could not make one.
TAVLarray buildArray(IntArray values);
TAVLarray buildArray(DoubleArray values);

/// A memory block with a copy of the bytes. Nil for no bytes; also nil, with a host exception, when memory runs out.
TAVLmemoryBlock TAVLBuildMemoryblock(const void* bytes, int64_t length);

/// Raises a host exception of that class, or a NilObjectException when the host cannot make one. The host may unwind
/// the stack or return.
void RaiseException(const char* className, const char* message);

/// Raises a NilObjectException or an OutOfMemoryException with that message, as `RaiseException` does.
void raiseNilObject(const char* message);
void raiseOutOfMemory(const char* message = "Failed to allocate memory.");

/// Raises the exception for a method called on an object that holds no wrapper.
void RaiseNotInitialzed();

}  // namespace zovella
