/*
 * Offers the program a small interface over `Runtime`, which holds the classes and the living
 * cells. Names are looked up first; a call by name then goes through `callBest`, which picks the
 * overload, while `invoke` takes a method already chosen. New cells start with one reference,
 * which `adoptObject` hands to the returned `Object`. Such objects share ownership of the runtime,
 * so it can outlive the `Host`.
 */
#include "standin/host.h"

#include <algorithm>

#include "standin/calls.h"
#include "standin/picturecell.h"
#include "standin/runtime.h"

namespace standin {

// Loading waits until the runtime is complete and owned by a shared pointer, because the plug-in
// calls back into it. If loading throws, `runtime_` is still destroyed, which makes room for
// another host.
Host::Host(Options options) : runtime_(std::make_shared<Runtime>(std::move(options))) { runtime_->loadPlugin(); }

Host::~Host() = default;

Object Host::create(std::string_view className, const Argument& a, const Argument& b, const Argument& c,
                    const Argument& d, const Argument& e, const Argument& f) const {
    const Object object = instantiate(className);
    const Methods methods = methodsOf(findClass(className));
    const Arguments arguments = givenOf({&a, &b, &c, &d, &e, &f});
    const auto isConstructor = [](const Method* method) { return isSameName(method->name, "Constructor"); };
    // Without arguments, a class that neither has nor inherits a constructor is left as
    // instantiated. With arguments, `callBest` runs regardless and throws if nothing fits.
    if (!arguments.empty() || std::ranges::any_of(methods, isConstructor))
        callBest(methods, "Constructor", object, arguments);
    return object;
}

Value Host::call(std::string_view name, const Argument& a, const Argument& b, const Argument& c, const Argument& d,
                 const Argument& e, const Argument& f) const {
    Methods methods;
    // Shared methods of all the plug-in's classes compete here; between equally good ones, the
    // class registered first wins.
    for (const Class* type : classes()) {
        for (const Method& method : type->sharedMethods) methods.push_back(&method);
    }
    return callBest(methods, name, nullptr, givenOf({&a, &b, &c, &d, &e, &f}));
}

int Host::constant(std::string_view name) const {
    // If two classes have a constant of the same name, the one registered first is found.
    for (const Class* type : classes()) {
        for (const Constant& candidate : type->constants) {
            if (isSameName(candidate.name, name)) return candidate.value;
        }
    }
    throw Error("there is no constant " + std::string(name));
}

Object Host::file(std::string_view path, FileRoute route) const {
    return adoptObject(runtime_->make<FolderItemCell>(findClass("FolderItem"), path, route).address());
}

Object Host::date(int year, int month, int day, int hour, int minute, int second) const {
    const Object date = instantiate("Date");
    // Replaces all the integers of the cell. The numbers are stored as given, with no check of
    // their range.
    date.handle()->cell().integers = {{"Year", year}, {"Month", month},   {"Day", day},
                                      {"Hour", hour}, {"Minute", minute}, {"Second", second}};
    return date;
}

Object Host::picture(const Picture& contents) const { return adoptObject(makePicture(contents).address()); }

std::vector<const Class*> Host::classes() const {
    std::vector<const Class*> registered;
    for (const Class& type : runtime_->classes()) {
        // The host's own classes have no record and are left out. The pointers stay valid as long
        // as the runtime, since its deque doesn't move elements when it grows at the end.
        if (type.record) registered.push_back(&type);
    }
    return registered;
}

const Class& Host::findClass(std::string_view name) const { return runtime_->requireClass(name); }

Object Host::instantiate(std::string_view className) const {
    return adoptObject(runtime_->make<ObjectCell>(findClass(className)).address());
}

// Unlike `callBest`, this hands back a raised exception in the `Outcome` instead of throwing it.
// The pointers refer to the caller's vector, which must stay unchanged during the call.
Outcome Host::invoke(const Method& method, const Object& self, const std::vector<Value>& arguments) const {
    Arguments pointers;
    for (const Value& argument : arguments) pointers.push_back(&argument);
    return callMethod(method, self, pointers);
}

std::vector<std::string> Host::outstanding() const { return runtime_->outstanding(); }

}  // namespace standin
