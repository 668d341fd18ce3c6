#pragma once

#include <deque>
#include <unordered_map>

#include "standin/cells.h"

namespace standin {

/// Ends the program: the plug-in has done something that would corrupt a real host.
[[noreturn]] void fault(const std::string& what);

/// The inside of the host: the loaded plug-in, the classes, and every cell that is alive.
class Runtime : public std::enable_shared_from_this<Runtime> {
public:
    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Loads the plug-in and reads the records of the classes that it registers. Throws `Error` when that fails.
    void loadPlugin();

    const Options& options() const { return options_; }
    /// Whether the options hide this service or refuse instances of this class.
    bool hides(std::string_view entry) const;
    bool refuses(std::string_view className) const;

    /// Takes a class that the plug-in registers, and gives it the offset of its instance data.
    void registerClass(zovella::TAVLclassDefinition& record);
    const std::deque<Class>& classes() const { return classes_; }

    /// Null when there is no such class; `requireClass` throws `Error` instead.
    const Class* findClass(std::string_view name) const;
    const Class& requireClass(std::string_view name) const;

    /// A new cell with one reference.
    template <class CellType, class... Arguments>
    CellType& make(Arguments&&... arguments) {
        return static_cast<CellType&>(add(std::make_unique<CellType>(std::forward<Arguments>(arguments)...)));
    }

    /// A new string with one reference, laid out as the host's version lays strings out.
    StringCell& makeString(std::string_view bytes, zovella::Encoding encoding);

    /// It is a fault when no cell of that type lives at `address`.
    template <class CellType>
    CellType& find(const void* address) const {
        auto* const cell = dynamic_cast<CellType*>(&findAny(address));
        if (!cell) fault("mistook " + findAny(address).describe() + " for something else");
        return *cell;
    }

    /// Counts references to the cell at `address`. The last release ends it; one more is a fault.
    void retain(const void* address) { ++findAny(address).references; }
    void release(const void* address);

    /// As `Host::outstanding`.
    std::vector<std::string> outstanding() const;

    /// What the plug-in has raised during the running call.
    std::optional<HostException> raised;

    /// How many strings' bytes the plug-in has yet to give back.
    int stringLoans = 0;

private:
    Cell& add(std::unique_ptr<Cell> cell);
    Cell& findAny(const void* address) const;
    void addOwnClasses();
    void readRecord(Class& type) const;
    std::vector<Method> readMethods(zovella::TAVLtable<zovella::TAVLmethodDefinition> table, bool areShared) const;

    Options options_;
    void* module_ = nullptr;
    std::deque<Class> classes_;
    std::unordered_map<const void*, std::unique_ptr<Cell>> cells_;
};

/// The one that is alive. The services are plain functions, so this is how they find it.
Runtime& runtime();

/// The resolver that the plug-in is given.
zovella::TAVLproc findService(const char* name);

/// The program's reference to an object. It keeps the host, and so the object's code, loaded.
struct Handle {
    Handle(std::shared_ptr<Runtime> owner, void* object) : host(std::move(owner)), address(object) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { host->release(address); }

    ObjectCell& cell() const { return host->find<ObjectCell>(address); }

    std::shared_ptr<Runtime> host;
    void* address;
};

/// Takes over one reference to the object at `address`, which may be nil.
Object adoptObject(void* address);

}  // namespace standin
