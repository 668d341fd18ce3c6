#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standin/host.h"

namespace zovella::test {

using standin::Object;
using standin::Value;

inline constexpr char kNotInitialised[] = "ZVNotInitialzedExceptionRuv: Object not initialzed correctly.";

/// A host that checks at its end that every reference was given back. Declare it before the objects that it makes.
class CheckedHost : public standin::Host {
public:
    using Host::Host;
    ~CheckedHost() { EXPECT_THAT(outstanding(), testing::IsEmpty()); }
};

/// The same, with the probe loaded in place of the plug-in.
class ProbeHost : public CheckedHost {
public:
    explicit ProbeHost(standin::Options options = {}) : CheckedHost(withProbe(std::move(options))) {}

private:
    static standin::Options withProbe(standin::Options options) {
        options.plugin = PROBE_PATH;
        return options;
    }
};

class HostTest : public testing::Test {
protected:
    CheckedHost host;
};

/// What `action` raises, as "class: message"; empty for nothing.
template <class Action>
std::string raisedBy(Action action) {
    try {
        action();
    } catch (const standin::HostException& exception) {
        return exception.what();
    }
    return "";
}

}  // namespace zovella::test
