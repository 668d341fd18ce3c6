// Every method of every class, found through the registered records.

#include <algorithm>
#include <set>

#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using standin::Class;
using standin::Kind;
using standin::Method;

/// Nil and empty arguments, or small ordinary ones.
enum class Flavour { Empty, Ordinary };

// Builds arguments from the declared parameter types, so a newly registered method is swept
// without a test of its own. Objects met on the way are kept and serve as arguments for later
// calls.
class Sweep : public HostTest {
protected:
    // The Empty flavour gives false, 0 or nil. The Ordinary one derives its value from n, so n = 2
    // gives 2 for an integer and 2.5 for a double.
    Value scalar(const standin::Type& type, Flavour flavour, int n) const {
        const bool empty = flavour == Flavour::Empty;
        switch (type.kind) {
            case Kind::Boolean: return !empty;
            case Kind::Integer:
            case Kind::Color: return empty ? 0 : n;
            case Kind::Double: return empty ? 0.0 : n + 0.5;
            case Kind::String: return empty ? Value() : Value("text");
            default: return empty ? Value() : object(type.className, n);
        }
    }

    // Host classes are made afresh. For a plugin class an object already exercised is preferred,
    // because it has been constructed.
    Object object(std::string_view className, int n) const {
        if (standin::isSameName(className, "date")) return host.date(2020, 1, n);
        if (standin::isSameName(className, "folderitem")) return host.file("/no such folder/file.png");
        if (standin::isSameName(className, "picture")) return host.picture({2, 1, {0xFF0000, 0x0000FF}});
        // A subclass will do as well: isA accepts an object whose class descends from the one
        // asked for.
        const auto live = std::ranges::find_if(
            objects, [&](const Object& candidate) { return host.findClass(candidate.className()).isA(className); });
        // The fallback has not been constructed, so a method given it may raise, which callCounted
        // allows for a NilObjectException.
        return live == objects.end() ? host.instantiate(className) : *live;
    }

    std::vector<Value> argumentsFor(const Method& method, Flavour flavour) {
        std::vector<Value> arguments;
        for (const standin::Parameter& parameter : method.parameters) {
            const standin::Type& type = parameter.type;
            // The position counted from 1, so neighbouring parameters get different values and a
            // date gets a valid day of the month.
            const int n = 1 + static_cast<int>(arguments.size());
            if (parameter.isByRef) {
                // Every by-reference parameter points to the same member. It must outlive this
                // function, since the call happens after the arguments are returned.
                arguments.emplace_back(&variable_);
            } else if (!type.isArray) {
                arguments.push_back(scalar(type, flavour, n));
            } else if (flavour == Flavour::Empty) {
                arguments.emplace_back();
            } else {
                // Three rising, unevenly spaced values: for the first parameter 1, 2, 4 as
                // integers or 1.5, 2.5, 4.5 as doubles.
                arguments.push_back(
                    {scalar(type, flavour, n), scalar(type, flavour, n + 1), scalar(type, flavour, n + 3)});
            }
        }
        return arguments;
    }

    // A method counts as answered only when it returns without an exception. A NilObjectException
    // is tolerated but not counted, so another flavour or object has to get an answer from it.
    Value callCounted(const Method& method, const Object& self, Flavour flavour) {
        const auto [result, exception] = host.invoke(method, self, argumentsFor(method, flavour));
        if (!exception) {
            answered.insert(&method);
        } else {
            EXPECT_EQ(exception->className, "NilObjectException") << method.declaration;
        }
        return result;
    }

    /// Calls each method that `self` answers once, and the same on the first result of each class not in `visited`.
    void exercise(const Object& self, Flavour flavour, std::vector<std::string>& visited) {
        // Marked before the loop, so a method that returns an object of its own class does not
        // recurse without end.
        visited.push_back(self.className());
        objects.push_back(self);
        for (const Class* level = &host.findClass(self.className()); level; level = level->superclass) {
            for (const Method& method : level->methods) {
                if (!isOrdinary(method)) continue;
                SCOPED_TRACE(self.className());
                const Value result = callCounted(method, self, flavour);
                // Recursion happens at once, while the result is held, and stops for a class
                // already visited. A visited result is simply dropped.
                if (result.kind() == Kind::Object && std::ranges::count(visited, result.className()) == 0) {
                    exercise(result, flavour, visited);
                }
            }
        }
    }

    /// Calls `each` with every method that `self` answers, those of its own class first.
    template <class Each>
    void forEachMethod(const Object& self, Each each) const {
        for (const Class* level = &host.findClass(self.className()); level; level = level->superclass) {
            for (const Method& method : level->methods) each(method);
        }
    }

    static bool isOrdinary(const Method& method) { return method.name != "Constructor" && method.name != "Destructor"; }

    std::vector<Object> objects;       ///< Those exercised so far, which serve as arguments.
    // Holds addresses inside the host's class records, so inherited methods reached through
    // several subclasses count once.
    std::set<const Method*> answered;  ///< The methods that have returned without an exception.

private:
    std::string variable_;
};

bool isZero(const Value& value) {
    if (value.kind() == Kind::Boolean) return !value.asBool();
    // Nil stands for zero where a method returns a string, an object or an array.
    return value.isNil() || ((value.kind() == Kind::Integer || value.kind() == Kind::Double) && value.asDouble() == 0);
}

TEST_F(Sweep, EveryMethodOfAnUnconstructedObjectRaisesAndGivesZero) {
    for (const Class* type : host.classes()) {
        const Object self = host.instantiate(type->name);
        for (const Method& method : type->methods) {
            if (!isOrdinary(method)) continue;
            SCOPED_TRACE(type->name + '.' + method.declaration);
            // The instance was made without running a constructor, so even sensible arguments must
            // not get past the check for that.
            const auto [result, exception] = host.invoke(method, self, argumentsFor(method, Flavour::Ordinary));
            // When nothing was raised, the empty text fails the comparison, so a method that runs
            // is reported too.
            EXPECT_STREQ(exception ? exception->what() : "", kNotInitialised);
            EXPECT_TRUE(isZero(result));
        }
    }
}

// A slot left unfilled shows as a not-initialised exception, and a reference left over when the host ends.
TEST_F(Sweep, EveryMethodAnswersOnALiveObject) {
    for (const Flavour flavour : {Flavour::Empty, Flavour::Ordinary}) {
        // Starts afresh for each flavour, while objects and answered carry over. The second pass
        // can therefore use objects from the first, and a method needs to succeed in only one of
        // them.
        std::vector<std::string> visited;
        for (const Class* type : host.classes()) {
            // Shared methods belong to no object, so nil goes in as self.
            for (const Method& method : type->sharedMethods) callCounted(method, nullptr, flavour);
            for (const Method& method : type->methods) {
                if (method.name != "Constructor") continue;
                // Each constructor overload gets its own new object, even when the class has been
                // exercised already.
                const Object self = host.instantiate(type->name);
                callCounted(method, self, flavour);
                if (!(method.flags & kEmptyConstructor) && std::ranges::count(visited, type->name) == 0)
                    exercise(self, flavour, visited);
            }
        }
    }

    // Only the host calls a destructor, when it releases the objects.
    for (const Object& self : objects) {
        // Destructors are entered by hand for the whole class chain, since exercise skips them.
        for (const Class* level = &host.findClass(self.className()); level; level = level->superclass) {
            const auto destructor = std::ranges::find(level->methods, "Destructor", &Method::name);
            if (destructor != level->methods.end()) answered.insert(&*destructor);
        }
    }
    // Drops the handles when the walk is over. The addresses in answered stay good, because they
    // point to class records and not to these objects.
    objects.clear();

    for (const Class* type : host.classes()) {
        for (const Method& method : type->methods)
            EXPECT_TRUE(answered.contains(&method)) << type->name << '.' << method.declaration;
    }
    // The loop above names a missing instance method but does not look at shared ones; the total
    // covers both. It must change whenever a method is registered or removed.
    EXPECT_EQ(answered.size(), 1228u);
}

// No object is kept in this test, so class-typed arguments are unconstructed instances.
TEST_F(Sweep, EveryConstructorAndSharedMethodBalancesItsReferences) {
    for (const Flavour flavour : {Flavour::Empty, Flavour::Ordinary}) {
        for (const Class* type : host.classes()) {
            for (const auto* methods : {&type->methods, &type->sharedMethods}) {
                for (const Method& method : *methods) {
                    if (!method.isShared && method.name != "Constructor") continue;
                    // The object, the arguments and the result are all temporaries, so whatever is
                    // outstanding on the next line was left by this one call.
                    host.invoke(method, host.instantiate(type->name), argumentsFor(method, flavour));
                    EXPECT_THAT(host.outstanding(), testing::IsEmpty()) << type->name << '.' << method.declaration;
                }
            }
        }
    }
}

// A chart object that ends while its parts are held, and an object constructed a second time, leave what they handed
// out working: the sanitizers are the judge of what those objects still point into, and of what is freed at the end.
TEST_F(Sweep, EveryObjectAnswersAfterItsChartEndsOrIsConstructedAgain) {
    for (const std::string_view ending : {"Destructor", "Constructor"}) {
        SCOPED_TRACE(ending);
        std::vector<std::string> visited;
        for (const Class* type : host.classes()) {
            for (const Method& method : type->methods) {
                if (method.name != "Constructor" || (method.flags & kEmptyConstructor)) continue;
                if (std::ranges::count(visited, type->name) != 0) continue;
                const Object self = host.instantiate(type->name);
                callCounted(method, self, Flavour::Ordinary);
                exercise(self, Flavour::Ordinary, visited);
            }
        }
        // Every object is ended before any is called again, so parts are used after the chart that
        // handed them out has ended. The walk goes from the object's own class up to its
        // superclasses.
        for (const Object& self : objects) {
            forEachMethod(self, [&](const Method& method) {
                if (method.name == ending && !(method.flags & kEmptyConstructor))
                    host.invoke(method, self, argumentsFor(method, Flavour::Ordinary));
            });
        }
        for (const Object& self : objects) {
            forEachMethod(self, [&](const Method& method) {
                if (!isOrdinary(method)) return;
                // Results are dropped here. An object may still work, meet a nil, or say that it
                // is not initialised; other exceptions fail the test.
                const auto exception = host.invoke(method, self, argumentsFor(method, Flavour::Ordinary)).exception;
                if (exception && exception->className != "NilObjectException") {
                    EXPECT_STREQ(exception->what(), kNotInitialised) << self.className() << '.' << method.declaration;
                }
            });
        }
        // The handles must go before the next check, or they would be counted as outstanding
        // themselves.
        objects.clear();
        EXPECT_THAT(host.outstanding(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace zovella::test
