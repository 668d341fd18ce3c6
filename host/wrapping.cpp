#include "host/wrapping.h"

#include "host/services.h"

namespace zovella {

TAVLobject newInstance(const char* className) { return TAVLnewInstance(className); }

void retainOwner(TAVLobject owner) {
    if (owner) TAVLLockObject(owner);
}

void releaseOwner(TAVLobject owner) {
    if (owner) TAVLUnlockObject(owner);
}

}  // namespace zovella
