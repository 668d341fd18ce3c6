/*
 * Holds the state behind the services: the loaded plug-in, the table of classes, and the living
 * cells, keyed by address. Loading goes in two passes, as the plug-in first registers its classes
 * and their declarations are parsed afterwards. From then on, cells are made with one reference
 * and looked up by address at each use, and they end when their last reference is released.
 * Mistakes of the plug-in with cells end the program through `fault`, while failures of loading
 * throw `Error`.
 */
#include "standin/runtime.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace standin {
namespace {

/// From this version on, the inside of a string is the host's own business.
constexpr double kOpaqueStringsVersion = 2013.0;

// Set at the end of the constructor and cleared by the destructor. It doesn't own the runtime, and
// `runtime()` follows it unchecked, so no service may run outside that span.
Runtime* current = nullptr;

bool contains(const std::vector<std::string>& names, std::string_view name) {
    // Exact in case, unlike `isSameName`: listing "picture" doesn't refuse "Picture".
    return std::ranges::find(names, name) != names.end();
}

template <class Record>
std::span<Record> recordsOf(zovella::TAVLtable<Record> table) {
    return {table.records, static_cast<size_t>(table.count)};
}

}  // namespace

void fault(const std::string& what) {
    std::fprintf(stderr, "The plug-in %s.\n", what.c_str());
    // Nothing after a fault runs, and callers count on it: `findAny` dereferences its iterator
    // right after the check.
    std::abort();
}

Runtime& runtime() { return *current; }

// Takes over a reference that already exists and so doesn't retain. The handle releases it when
// the last copy of the object goes.
Object adoptObject(void* address) {
    return address ? Object(std::make_shared<Handle>(runtime().shared_from_this(), address)) : Object();
}

Runtime::Runtime(Options options) : options_(std::move(options)) {
    // A throw from here doesn't run the destructor, so the `current` of the other host stays in
    // place.
    if (current) throw Error("another host, or one of its objects, is still alive");
    addOwnClasses();
    current = this;
}

Runtime::~Runtime() {
    // The records that `classes_` points to lie in the plug-in, so they mustn't be read from here
    // on.
    if (module_) dlclose(module_);
    current = nullptr;
}

void Runtime::addOwnClasses() {
    for (const char* name : {"Date", "FolderItem", "Graphics", "MemoryBlock", "Picture"}) classes_.push_back({name});
    // The reference stays good while more classes are appended, because a deque doesn't move its
    // elements then. The superclass pointers rely on the same.
    const Class& exception = classes_.emplace_back(Class{"RuntimeException"});
    for (const char* name : {"NilObjectException", "OutOfMemoryException"}) classes_.push_back({name, &exception});
    if (options_.program == Program::Desktop) classes_.push_back({"Application"});
    if (options_.program == Program::Console) classes_.push_back({"ConsoleApplication"});
    if (options_.program == Program::Web) classes_.push_back({"WebApplication"});
}

void Runtime::loadPlugin() {
    // `RTLD_NOW` resolves every symbol at once, so a missing one shows up here and not in the
    // middle of a call.
    module_ = dlopen(options_.plugin.empty() ? ZOVELLA_PLUGIN_PATH : options_.plugin.c_str(), RTLD_NOW);
    void* const entry = module_ ? dlsym(module_, "TAVLPluginMain") : nullptr;
    // `dlerror` describes whichever of the two steps failed. The destructor closes the module even
    // when this throws.
    if (!entry) throw Error(dlerror());
    // During this call the plug-in asks for services and registers its classes, which ends up in
    // `registerClass`.
    reinterpret_cast<void (*)(zovella::TAVLresolver)>(entry)(findService);

    // Only now are all the classes known that a record can name.
    for (Class& type : classes_) {
        if (type.record) readRecord(type);
    }
}

bool Runtime::hides(std::string_view entry) const { return contains(options_.hiddenEntries, entry); }
bool Runtime::refuses(std::string_view className) const { return contains(options_.refusedClasses, className); }

// Just files the record; `readRecord` parses it later. The offset grows with the number of
// classes: a desktop program starts with nine of its own, so the first class of the plug-in gets
// `words(18)` and the next `words(20)`. A class without data keeps the offset it came with.
void Runtime::registerClass(zovella::TAVLclassDefinition& record) {
    if (findClass(record.name)) fault("registered " + std::string(record.name) + " twice");
    // Each root gets another offset, so that reading a block through the wrong record cannot go unnoticed.
    if (record.dataSize > 0) record.dataOffset = static_cast<zovella::Word>(zovella::words(2 * classes_.size()));
    classes_.push_back({.name = record.name, .record = &record});
}

void Runtime::readRecord(Class& type) const {
    const zovella::TAVLclassDefinition& record = *type.record;
    // Just the pointer is stored, so the superclass may come later in the list and need not have
    // been read yet. A null name marks a root.
    if (record.superName) type.superclass = &requireClass(record.superName);
    type.methods = readMethods(record.methods, false);
    type.sharedMethods = readMethods(record.sharedMethods, true);
    for (const auto& constant : recordsOf(record.constants))
        type.constants.push_back(parseConstant(constant.declaration));
}

std::vector<Method> Runtime::readMethods(zovella::TAVLtable<zovella::TAVLmethodDefinition> table,
                                         bool areShared) const {
    std::vector<Method> methods;
    for (const auto& record : recordsOf(table)) {
        Method& method = methods.emplace_back(parseMethod(record.declaration));
        method.isShared = areShared;
        method.flags = record.flags;
        method.function = record.function;
        // The parser takes any unknown word for a class, so a misspelt type such as `intger` comes
        // to light here.
        if (method.result.kind == Kind::Object) requireClass(method.result.className);
        for (const Parameter& parameter : method.parameters) {
            if (parameter.type.kind == Kind::Object) requireClass(parameter.type.className);
        }
    }
    return methods;
}

const Class* Runtime::findClass(std::string_view name) const {
    const auto found = std::ranges::find_if(classes_, [&](const Class& type) { return isSameName(type.name, name); });
    return found == classes_.end() ? nullptr : &*found;
}

const Class& Runtime::requireClass(std::string_view name) const {
    const Class* const type = findClass(name);
    if (!type) throw Error("there is no class " + std::string(name));
    return *type;
}

StringCell& Runtime::makeString(std::string_view bytes, zovella::Encoding encoding) {
    // The last argument is true for versions below 2013.0, and also for later ones when
    // `TAVLGetTQVersion` is hidden.
    return make<StringCell>(bytes, encoding, options_.version < kOpaqueStringsVersion || hides("TAVLGetTQVersion"));
}

Cell& Runtime::add(std::unique_ptr<Cell> cell) {
    const void* const address = cell->address();
    // The map may rehash as it grows, but the cell itself stays where it is, so the returned
    // reference holds until the cell ends.
    return *(cells_[address] = std::move(cell));
}

Cell& Runtime::findAny(const void* address) const {
    const auto found = cells_.find(address);
    // Covers nil too, which is no key of the map and gets a message of its own.
    if (found == cells_.end()) fault(address ? "used something that has been released" : "passed nil to a service");
    return *found->second;
}

void Runtime::release(const void* address) {
    Cell& cell = findAny(address);
    // Reached when a cell is released again while its own `finish` runs. After that it has left
    // the map, and `findAny` faults instead.
    if (cell.references < 1) fault("released " + cell.describe() + " once too often");
    if (--cell.references > 0) return;
    // `finish` must come before the erasure, since it needs the cell's members. It may release
    // other cells in turn, as a picture does with its mask.
    cell.finish();
    cells_.erase(address);
}

std::vector<std::string> Runtime::outstanding() const {
    // One equal line for each loan, so two loans and one cell give three lines.
    std::vector<std::string> lines(stringLoans, "the bytes of a string");
    for (const auto& [address, cell] : cells_) lines.push_back(cell->describe());
    // The map has no defined order; sorting makes the result comparable between runs.
    std::ranges::sort(lines);
    return lines;
}

}  // namespace standin
