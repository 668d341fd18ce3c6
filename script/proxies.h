#pragma once

#include <zovella/owned.h>

#include <climits>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "script/conversion.h"
#include "script/methodproxy.h"

namespace zovella::script {

/// What a proxy must know of an operation and cannot tell from its signature.
enum Contract {
    kOrdinary,
    kNeedsObject,  ///< The first argument is an object that must not be null.
    kMakesObject,  ///< The result is a new object, which the caller must destroy.
};

/// The steps of one call, which methods and functions share.
struct Call {
    void** values;  ///< The script values by the index that messages use: the receiver, then the arguments.
    void* ret;
    Converter& conv;
    char* err;
    Contract contract;

    template <class T>
    bool readValue(int index, T& out) const {
        bool ok = read(conv, values[index], out);
        if constexpr (ObjectPointer<T>) ok = ok && (out || acceptsNull(index));
        return ok || conversionError<T>(err, index);
    }

    /// The fold fixes the order and stops at the first failure.
    template <class... Args>
    bool readArguments(Args&... arguments) const {
        [[maybe_unused]] int index = 0;
        return (readValue(++index, arguments) && ...);
    }

    template <class Ret>
    bool writeResult(const Ret& result) const {
        if constexpr (requires { result->destroy(); }) {
            // A script that never gets the pointer text cannot destroy the object, also when the write throws.
            Owned<std::remove_pointer_t<Ret>> unclaimed(contract == kMakesObject ? result : nullptr);
            const bool written = writeValue(result);
            if (written && ret) unclaimed.release();
            return written;
        }
        return writeValue(result);
    }

    /// Writes `result` where it is wanted. False, with the message, when the write fails.
    template <class Ret>
    bool writeValue(const Ret& result) const {
        // A result is written through a pointer to it, so the message names that pointer's type: "Pi" for an int.
        return !ret || write(conv, result, ret) || conversionError<Ret*>(err, kResultIndex);
    }

    /// Reads the arguments, calls `operation`, on `receiver` if there is one, and writes the result.
    template <class Ret, class... Args, std::size_t... I, class Operation, class... Receiver>
    bool complete(std::index_sequence<I...>, Operation operation, Receiver... receiver) const {
        [[maybe_unused]] std::tuple<Args...> arguments;
        if (!readArguments(std::get<I>(arguments)...)) return false;
        if constexpr (std::is_void_v<Ret>) {
            std::invoke(operation, receiver..., std::get<I>(arguments)...);
            return true;
        } else {
            return writeResult(std::invoke(operation, receiver..., std::get<I>(arguments)...));
        }
    }

    bool acceptsNull(int index) const { return index != kReceiverIndex && !(index == 1 && contract == kNeedsObject); }
};

/// Checks that `argc` counts `expected` arguments after `leading` other values.
inline bool checkCount(int argc, int leading, int expected, char* err) {
    const int received = argc < INT_MIN + leading ? INT_MIN : argc - leading;
    return received == expected || wrongArgNo(err, expected, received);
}

/// The proxy of a member function of type `PMF`. Even for a const one the receiver is a plain `Class*`.
template <class Class, class Ret, class PMF, class... Args>
class MethodProxyImpl final : public MethodProxy {
public:
    MethodProxyImpl(PMF method, Contract contract) : method_(method), contract_(contract) {}

    bool run(int argc, void** argv, void* ret, Converter* conv, char* err) const override {
        if (!checkCount(argc, 2, sizeof...(Args), err)) return false;
        const Call call{argv + 1, ret, *conv, err, contract_};
        Class* receiver = nullptr;
        return call.readValue(kReceiverIndex, receiver) &&
               call.complete<Ret, Args...>(std::index_sequence_for<Args...>(), method_, receiver);
    }

private:
    PMF method_;
    Contract contract_;
};

/// The proxy of a factory or another free function.
template <class Ret, class... Args>
class FuncProxyImpl final : public MethodProxy {
public:
    FuncProxyImpl(Ret (*function)(Args...), Contract contract) : function_(function), contract_(contract) {}

    bool run(int argc, void** argv, void* ret, Converter* conv, char* err) const override {
        if (!checkCount(argc, 1, sizeof...(Args), err)) return false;
        const Call call{argv, ret, *conv, err, contract_};
        return call.complete<Ret, Args...>(std::index_sequence_for<Args...>(), function_);
    }

private:
    Ret (*function_)(Args...);
    Contract contract_;
};

}  // namespace zovella::script
