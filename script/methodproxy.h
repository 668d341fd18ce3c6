#pragma once

#include "script/converter.h"

namespace zovella::script {

/// Calls one operation of the engine with script values.
class MethodProxy {
public:
    virtual ~MethodProxy() = default;

    /// Converts the arguments in order, calls the operation and writes its result to `ret`, unless that is null.
    ///
    /// `argv` holds `argc` script values. The first is not read; then come the receiver, if the operation has one, and
    /// all of the arguments: there are no defaults. The first failure ends the call with false and a message in `err`,
    /// which must hold `kMessageSize` bytes and is otherwise left alone. If only the result could not be written, the
    /// operation has run.
    virtual bool run(int argc, void** argv, void* ret, Converter* conv, char* err) const = 0;
};

}  // namespace zovella::script
