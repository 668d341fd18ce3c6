#pragma once

// The four views through which series cross the engine's interfaces.
//
// A view owns nothing, and one whose `len` is below 1 is empty whatever `data` holds. The engine copies what it keeps
// of an argument. A view that it returns points into the object that returned it; each operation says for how long.

/// A view of doubles.
struct DoubleArray {
    int len = 0;
    const double* data = nullptr;
};

/// A view of integers, such as colour words or pixel coordinates.
struct IntArray {
    int len = 0;
    const int* data = nullptr;
};

/// A view of NUL-terminated UTF-8 texts.
struct StringArray {
    int len = 0;
    const char* const* data = nullptr;
};

/// A view of bytes, such as an encoded image.
struct MemBlock {
    int len = 0;
    const char* data = nullptr;
};
