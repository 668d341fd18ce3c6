/*
 * Creates host exceptions by class name, gives them a message and raises them; the public
 * functions differ only in class, text and encoding, and all end in `raise`.
 */
#include "host/classrecords.h"
#include "host/conversions.h"
#include "host/services.h"

namespace zovella {
namespace {

constexpr char kNilObjectException[] = "NilObjectException";

void raise(TAVLobject exception, const char* message, Encoding encoding) {
    if (!exception) return;
    ObjectReference held(exception);
    const StringReference text(buildText(message, encoding));
    TAVLSetPropValue(exception, "Message", text.get());
    // The reference is given up with the call, so `held` no longer drops it. Without this host
    // function, `held` releases the exception and the caller simply continues.
    if (TAVLRaiseException.exists()) TAVLRaiseException(held.release());
}

}  // namespace

void RaiseException(const char* className, const char* message) {
    const TAVLobject exception = TAVLnewInstance(className);
    // If the fallback cannot be made either, `raise` gets nil and nothing is raised.
    raise(exception ? exception : TAVLnewInstance(kNilObjectException), message, kASCII);
}

void raiseNilObject(const char* message) { RaiseException(kNilObjectException, message); }

void raiseOutOfMemory(const char* message) { RaiseException("OutOfMemoryException", message); }

void RaiseNotInitialzed() {
    // Host programs know the class and the message by these spellings.
    raise(TAVLnewInstance(ZVNotInitialzedExceptionClass.name), "Object not initialzed correctly.", kUTF8);
}

}  // namespace zovella
