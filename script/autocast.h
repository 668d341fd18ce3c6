#pragma once

namespace zovella::script {

/// A class link: lets a pointer of one type serve as a pointer to a base class, or to the const form of its own class.
class AutoCast {
public:
    virtual ~AutoCast() = default;

    /// The type text of the pointer that the link leads to.
    virtual const char* getSuperClass() const = 0;

    /// Converts the address of a live object. On the way to a virtual base the object is read.
    virtual void* cast(void* pointer) const = 0;
};

}  // namespace zovella::script
