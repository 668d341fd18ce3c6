#pragma once

// The functions that the host calls. Each method has a two-line `entry` of its own, since the host passes no context;
// the work is in `run`, which all methods of one signature share.

#include <new>
#include <stdexcept>
#include <utility>

#include "host/results.h"

namespace zovella::glue {

template <size_t index, class T>
struct Argument {
    Parameter<T> holder;
};

template <class Indices, class... P>
struct ArgumentList;

/// The holders of one call: made in order, and released in reverse even when an exception passes.
template <size_t... index, class... P>
struct ArgumentList<std::index_sequence<index...>, P...> : Argument<index, P>... {
    explicit ArgumentList(typename Parameter<P>::Host... values) : Argument<index, P>{Parameter<P>(values)}... {}

    bool admit() const { return (Argument<index, P>::holder.admit() && ...); }

    template <class Body, class... Receiver>
    decltype(auto) passTo(Body body, Receiver&... receiver) const {
        if constexpr (std::is_member_function_pointer_v<Body>) {
            return ((receiver, ...).*body)(Argument<index, P>::holder.get()...);
        } else {
            return body(receiver..., Argument<index, P>::holder.get()...);
        }
    }
};

/// Gives the result of `action`, or raises the host's out-of-memory exception: the host cannot catch one of ours. Other
/// exceptions pass, because the only ones are the host's own, when it unwinds the stack to raise.
template <class Action>
auto guardMemory(Action action) {
    try {
        return action();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    // Outside the handlers, since the host need not come back.
    raiseOutOfMemory();
    return decltype(action())();
}

/// What the three kinds of method have in common.
template <class R, class... P>
struct Signature {
    using Arguments = ArgumentList<std::index_sequence_for<P...>, P...>;
    using HostResult = typename Result<R>::Host;

    static constexpr HostType resultType = Result<R>::type;
    static constexpr HostType parameterTypes[] = {Parameter<P>::type..., {}};

    /// Older hosts have no pictures in console programs.
    static constexpr Word flags = (std::is_same_v<R, TAVLpicture> || ... || std::is_same_v<P, TAVLpicture>)
                                      ? kConsoleSafeOnNewHosts
                                      : kConsoleSafe;

    template <class Body, class... Receiver>
    static HostResult call(Body body, TAVLobject self, const Arguments& arguments, Receiver&... receiver) {
        if (!arguments.admit()) return HostResult();
        if constexpr (std::is_void_v<HostResult>) {
            arguments.passTo(body, receiver...);
        } else {
            return Result<R>::toHost(arguments.passTo(body, receiver...), self);
        }
    }
};

/// A method's first parameter: a reference to the wrapper, or `Hosted`.
template <class T>
struct Receiver;

template <class W>
struct Receiver<W&> {
    using Wrapper = std::remove_const_t<W>;
    static W& of(TAVLobject, Wrapper* wrapper) { return *wrapper; }
};

template <class W>
struct Receiver<Hosted<W>> {
    using Wrapper = W;
    static Hosted<W> of(TAVLobject object, W* wrapper) { return {object, wrapper}; }
};

template <class R, class Self, class... P>
struct Method : Signature<R, P...> {
    using Base = Signature<R, P...>;
    using HostResult = typename Base::HostResult;

    template <class Source>
    static HostResult entry(TAVLobject self, typename Parameter<P>::Host... values) {
        return run(self, values..., +Source());
    }

    template <class Body>
    [[gnu::noinline]] static HostResult run(TAVLobject self, typename Parameter<P>::Host... values, Body body) {
        auto* const wrapper = wrapperOf<typename Receiver<Self>::Wrapper>(self);
        if (!wrapper) {
            RaiseNotInitialzed();
            return HostResult();
        }
        Self receiver = Receiver<Self>::of(self, wrapper);
        return guardMemory([&] { return Base::call(body, self, typename Base::Arguments(values...), receiver); });
    }
};

template <class R, class... P>
struct SharedMethod : Signature<R, P...> {
    using Base = Signature<R, P...>;
    using HostResult = typename Base::HostResult;

    template <class Source>
    static HostResult entry(typename Parameter<P>::Host... values) {
        return run(values..., +Source());
    }

    [[gnu::noinline]] static HostResult run(typename Parameter<P>::Host... values, R (*body)(P...)) {
        return guardMemory([&] { return Base::call(body, nullptr, typename Base::Arguments(values...)); });
    }
};

template <class Wrapper, class... P>
struct Constructor : Signature<void, P...> {
    template <class Source>
    static void entry(TAVLobject self, typename Parameter<P>::Host... values) {
        std::unique_ptr<Wrapper> wrapper = guardMemory([&] {
            const typename Constructor::Arguments arguments(values...);
            return arguments.admit() ? arguments.passTo(+Source()) : nullptr;
        });
        if (!wrapper) return;

        // The earlier wrapper must not leak, but objects handed out may point into it: it goes with the last of them.
        retire<Wrapper>(self);
        auto& block = blockOf<Wrapper>(self);
        fillSlots(block, wrapper.release());
        if constexpr (requires { block.owns; }) block.owns = true;
    }
};

/// Gives a function or member pointer as `+Constant()`, the way a lambda without captures does.
template <auto function>
struct Constant {
    constexpr auto operator+() const { return function; }
};

template <class R, class W, class... P>
Method<R, W&, P...> methodOf(R (W::*)(P...));
template <class R, class W, class... P>
Method<R, W&, P...> methodOf(R (W::*)(P...) const);
template <class R, class Self, class... P>
Method<R, Self, P...> methodOf(R (*)(Self, P...));

template <class R, class... P>
SharedMethod<R, P...> sharedMethodOf(R (*)(P...));

template <class Wrapper, class... P>
Constructor<Wrapper, P...> constructorOf(std::unique_ptr<Wrapper> (*)(P...));

/// Bit n stands for parameter n, not counting the receiver.
using Positions = unsigned;

/// `M`, with the texts at `positions` turned into `OptionalText`.
template <class M, Positions positions>
struct WithOptionalTexts;

template <class M>
struct WithOptionalTexts<M, 0> {
    using Type = M;
};

template <class R, class Self, class... P, Positions positions>
    requires(positions != 0)
struct WithOptionalTexts<Method<R, Self, P...>, positions> {
    template <size_t... index>
    static auto replace(std::index_sequence<index...>) {
        static_assert(
            positions >> sizeof...(P) == 0 && ((!(positions >> index & 1) || std::is_same_v<P, const char*>)&&...),
            "nullIfEmpty names a parameter that is not a text");
        return Method<R, Self, std::conditional_t<(positions >> index & 1) != 0, OptionalText, P>...>();
    }
    using Type = decltype(replace(std::index_sequence_for<P...>()));
};

template <class Source, Positions optionalTexts = 0>
using MethodOf = typename WithOptionalTexts<decltype(methodOf(+Source())), optionalTexts>::Type;

template <class Source>
using SharedMethodOf = decltype(sharedMethodOf(+Source()));

template <class Source>
using ConstructorOf = decltype(constructorOf(+Source()));

}  // namespace zovella::glue
