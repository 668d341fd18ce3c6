#pragma once

#include <memory>
#include <type_traits>

#include "script/autocast.h"
#include "script/proxies.h"

// The vocabulary of the tables in tables/. Only for use while the module loads.

namespace zovella::script {

void storeProxy(const char* name, std::unique_ptr<MethodProxy> proxy);
void storeLink(const char* derivedType, const char* scriptName, std::unique_ptr<AutoCast> link);

/// Unlike `std::make_unique`, this instantiates no smart pointer for each of the several hundred classes.
template <class Interface, class Impl, class... Args>
std::unique_ptr<Interface> create(Args... arguments) {
    return std::unique_ptr<Interface>(static_cast<Interface*>(new Impl(arguments...)));
}

template <class Class, class Ret, class... Args>
void addMethod(const char* name, Ret (Class::*method)(Args...), Contract contract = kOrdinary) {
    storeProxy(name, create<MethodProxy, MethodProxyImpl<Class, Ret, decltype(method), Args...>>(method, contract));
}

template <class Class, class Ret, class... Args>
void addMethod(const char* name, Ret (Class::*method)(Args...) const, Contract contract = kOrdinary) {
    storeProxy(name, create<MethodProxy, MethodProxyImpl<Class, Ret, decltype(method), Args...>>(method, contract));
}

template <class Ret, class... Args>
void addMethod(const char* name, Ret (*function)(Args...), Contract contract = kOrdinary) {
    storeProxy(name, create<MethodProxy, FuncProxyImpl<Ret, Args...>>(function, contract));
}

template <class Base, class Derived>
class AutoCastImpl final : public AutoCast {
public:
    const char* getSuperClass() const override { return typeText<Base*>(); }

    void* cast(void* pointer) const override {
        std::remove_const_t<Base>* base = static_cast<Derived*>(pointer);
        return base;
    }
};

/// Lets a `Derived*` serve as a `Base*`. The links of one class are tried in the order in which they were added.
/// `scriptName` is needed only where scripts know `Derived` by another name.
template <class Base, class Derived>
void addLink(const char* scriptName = nullptr) {
    storeLink(typeText<Derived*>(), scriptName, create<AutoCast, AutoCastImpl<Base, Derived>>());
}

/// Picks the overload with the parameters `Args` that is not const.
template <class... Args>
struct Overload {
    template <class Class, class Ret>
    static constexpr auto of(Ret (Class::*method)(Args...)) {
        return method;
    }

    template <class Ret>
    static constexpr auto of(Ret (*function)(Args...)) {
        return function;
    }
};

/// Picks the const overload with the parameters `Args`.
template <class... Args>
struct ConstOverload {
    template <class Class, class Ret>
    static constexpr auto of(Ret (Class::*method)(Args...) const) {
        return method;
    }
};

}  // namespace zovella::script

// Each gives `addMethod` the name "Class.operation" and the operation itself. Both come from the same words, so they
// cannot disagree. An overload also takes the digit that ends its name, if any, and its parameter types.
#define NAMED(Class, operation) #Class "." #operation, &Class::operation
#define OVERLOAD(Class, operation, digit, ...) #Class "." #operation digit, Overload<__VA_ARGS__>::of(&Class::operation)
#define CONST_OVERLOAD(Class, operation, digit, ...) \
    #Class "." #operation digit, ConstOverload<__VA_ARGS__>::of(&Class::operation)
