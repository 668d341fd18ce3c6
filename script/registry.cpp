#include "script/registry.h"

#include <utility>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {
namespace {

struct AutoStart {
    AutoStart() {
        addCanvasNames();
        addChartNames();
        addFunctionNames();
        addDataNames();
        addAxisNames();
        addXYNames();
        addPolarNames();
        addThreeDNames();
        addViewerNames();
    }
};

// The tables stand above the object that fills them, and are therefore constructed before it.
ClassTree classTree;
MethodMap methodMap;
SymbolTree symbolTree;
const AutoStart scriptAPIDefinition;

/// "Axis" for "P4Axis", "const Axis" for "PK4Axis".
std::string classNameOf(std::string_view pointerType) {
    const bool isConst = pointerType.starts_with("PK");
    pointerType.remove_prefix(isConst ? 2 : 1);
    pointerType.remove_prefix(pointerType.find_first_not_of("0123456789"));
    return (isConst ? "const " : "") + std::string(pointerType);
}

/// The link with which the way from `source` to `target` starts, or null. A direct link wins over a chain.
const AutoCast* findFirstLink(std::string_view target, std::string_view source) {
    const auto [first, last] = classTree.equal_range(source);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second->getSuperClass() == target) return entry->second.get();
    }
    for (auto entry = first; entry != last; ++entry) {
        // A link from a class to itself would be followed for ever.
        const std::string_view base = entry->second->getSuperClass();
        if (base != source && canCast(target, base)) return entry->second.get();
    }
    return nullptr;
}

}  // namespace

void storeProxy(const char* name, std::unique_ptr<MethodProxy> proxy) { methodMap[name] = std::move(proxy); }

void storeLink(const char* derivedType, const char* scriptName, std::unique_ptr<AutoCast> link) {
    symbolTree.emplace(scriptName ? scriptName : classNameOf(derivedType), classNameOf(link->getSuperClass()));
    classTree.emplace(derivedType, std::move(link));
}

const MethodMap& getMethodMap() { return methodMap; }

const ClassTree& getClassTree() { return classTree; }

const SymbolTree& getSymbolTree() { return symbolTree; }

const MethodProxy* findMethod(std::string_view name) {
    const auto entry = methodMap.find(name);
    return entry == methodMap.end() ? nullptr : entry->second.get();
}

bool canCast(std::string_view target, std::string_view source) { return findFirstLink(target, source) != nullptr; }

void* autoCastPtr(std::string_view target, std::string_view source, void* pointer) {
    const AutoCast* link = findFirstLink(target, source);
    if (!link) return nullptr;
    void* base = link->cast(pointer);
    return link->getSuperClass() == target ? base : autoCastPtr(target, link->getSuperClass(), base);
}

}  // namespace zovella::script
