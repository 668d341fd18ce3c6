#pragma once

// Builds one chart twice, through the host and through the wrappers, so that the two can be compared.

#include <zovella/arrays.h>
#include <zovella/constants.h>

#include <memory>

#include "tests/host/hostfixture.h"

namespace zovella::test {

/// An array that both the host and the wrappers take.
template <class Element, class View>
struct Shared : std::vector<Element> {
    using std::vector<Element>::vector;
    operator View() const { return {static_cast<int>(this->size()), this->data()}; }
};

using Doubles = Shared<double, DoubleArray>;
using Ints = Shared<int, IntArray>;
using Texts = Shared<const char*, StringArray>;

template <class Pointer>
struct Mirror {
    Object hosted;
    Pointer direct;
};

template <class Wrapper, class... Arguments>
Mirror<std::unique_ptr<Wrapper>> mirror(const standin::Host& host, const char* className, Arguments... arguments) {
    return {host.create(className, arguments...), std::make_unique<Wrapper>(arguments...)};
}

template <class Call>
auto mirrorResult(Value hosted, Call call) {
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
    } else {
        return Mirror<decltype(call())>{std::move(hosted), call()};
    }
}

/// Makes the same call on both sides and gives the mirror of the results. Arguments that are left out take the declared
/// defaults on one side and the wrapper's on the other.
#define ON_BOTH(both, name, ...) \
    mirrorResult(both.hosted.call(#name __VA_OPT__(, ) __VA_ARGS__), [&] { return both.direct->name(__VA_ARGS__); })

template <class Pointer>
testing::AssertionResult drawAlike(const Mirror<Pointer>& chart) {
    const MemBlock direct = chart.direct->makeChart(kPNG);
    if (direct.len == 0) return testing::AssertionFailure() << "nothing was drawn";
    if (chart.hosted.call("makeChart", kPNG).asString() == std::string_view(direct.data, direct.len)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the pictures differ";
}

}  // namespace zovella::test
