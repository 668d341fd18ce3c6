/*
 * Flattens the entries written in the class sources into the arrays that the host reads, and
 * points the class records at them. Each table object owns its array, so it must live as long as
 * the host uses the record.
 */
#include "host/glue.h"

namespace zovella {

MethodTable::MethodTable(TAVLtable<TAVLmethodDefinition>& table, std::initializer_list<MethodEntry> entries) {
    for (const MethodEntry& entry : entries) {
        for (const char* declaration : {entry.declaration, entry.twin}) {
            // A twin becomes a second record with the same function and flags, so three entries,
            // one with a twin, give four records.
            if (declaration) records_.push_back({entry.function, nullptr, declaration, entry.flags});
        }
    }
    // Set only after the last `push_back`, because growth moves the vector's storage.
    table = {records_.data(), std::ssize(records_)};
}

MethodTable::MethodTable(TAVLclassDefinition& record, std::initializer_list<MethodEntry> entries)
    : MethodTable(record.methods, entries) {}

MethodTable::MethodTable(TAVLclassDefinition& record, void (*destructor)(TAVLobject),
                         std::initializer_list<MethodEntry> entries)
    : MethodTable(record, entries) {
    record.destructor = destructor;
}

MethodTable::~MethodTable() = default;

ConstantTable::ConstantTable(TAVLclassDefinition& record, std::initializer_list<const char*> declarations) {
    for (const char* declaration : declarations) records_.push_back({declaration});
    record.constants = {records_.data(), std::ssize(records_)};
}

MethodEntry emptyConstructor() {
    void (*const doNothing)(TAVLobject) = [](TAVLobject) {};
    return {reinterpret_cast<TAVLproc>(doNothing), kConsoleSafe | kEmptyConstructor, "Constructor", nullptr};
}

MethodEntry destructorMethod(void (*destructor)(TAVLobject)) {
    return {reinterpret_cast<TAVLproc>(destructor), kConsoleSafe, "Destructor", nullptr};
}

}  // namespace zovella
