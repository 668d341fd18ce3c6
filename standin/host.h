#pragma once

// A stand-in for Tavlo Studio. It loads the plug-in, and lets a C++ program do what a host program would:
//
//     standin::Host host;
//     standin::Object chart = host.create("ZVXYChartRuv", 500, 400);
//     chart.call("setPlotArea", 50, 50, 400, 300);
//     chart.call("addBarLayer", {12, 30.5, 21}, host.call("metalColor", 0x3366CC));
//     chart.call("xAxis").call("setLabels", {"North", "East", "South"});
//     chart.call("addTitle", host.constant("kBottom"), "Sales");
//     chart.call("makeChart", host.file("sales.png"));

#include "standin/declarations.h"
#include "standin/value.h"

namespace standin {

class Runtime;

/// The kind of host program, which decides how pictures are kept.
enum class Program {
    Desktop,
    Console,
    Web,
    Unknown,  ///< Keeps pictures as a console program does, but has no class that gives that away.
};

/// How the host can describe a folder item to the plug-in.
enum class FileRoute { OwnReference, ParentAndName, FileSpec, None };

struct Options {
    double version = 2013.0;
    Program program = Program::Desktop;

    /// Services that the resolver denies having, such as "TAVLGetTQVersion". "DrawPicture" can be hidden too.
    std::vector<std::string> hiddenEntries = {};

    /// Classes of which the host gives the plug-in no instance, "MemoryBlock" and "Picture" included.
    std::vector<std::string> refusedClasses = {};

    /// The depth of the pictures that a desktop program makes for the plug-in, whatever it asks for.
    int newPictureDepth = 32;

    /// Whether raising an exception unwinds the plug-in's stack instead of returning to it.
    bool raiseUnwinds = false;

    /// The plug-in's file; empty for the one built with the stand-in.
    std::string plugin = {};
};

/// What a method gave and what it raised.
struct Outcome {
    Value result;
    std::optional<HostException> exception;
};

/// Only one host can be alive at a time, and it stays alive until the last of its objects has gone. When the plug-in
/// passes the host something that is not alive, the program ends with a message.
class Host {
public:
    /// Loads the plug-in. Throws `Error` when that fails, or a declaration is malformed or names an unknown class.
    explicit Host(Options options = {});
    ~Host();

    /// A new object, made with the constructor that fits the arguments best.
    Object create(std::string_view className, const Argument& a = kOmitted, const Argument& b = kOmitted,
                  const Argument& c = kOmitted, const Argument& d = kOmitted, const Argument& e = kOmitted,
                  const Argument& f = kOmitted) const;

    /// Calls a shared method of any class, such as "metalColor" or "kNoValue".
    Value call(std::string_view name, const Argument& a = kOmitted, const Argument& b = kOmitted,
               const Argument& c = kOmitted, const Argument& d = kOmitted, const Argument& e = kOmitted,
               const Argument& f = kOmitted) const;

    /// A constant of any class, such as "kTopLeft".
    int constant(std::string_view name) const;

    /// A folder item. The file need not exist.
    Object file(std::string_view path, FileRoute route = FileRoute::OwnReference) const;

    /// A date of the host's, for a parameter declared `as date`. January is month 1.
    Object date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) const;

    /// A picture of the kind that the program keeps (see `Options::program`), holding `contents`.
    Object picture(const Picture& contents) const;

    // For tests and fuzzers.

    /// The plug-in's classes, in the order of their registration.
    std::vector<const Class*> classes() const;

    /// Throws `Error` when there is no such class.
    const Class& findClass(std::string_view name) const;

    /// A new object on which no constructor has run.
    Object instantiate(std::string_view className) const;

    /// Calls exactly this method, on `self` unless it is shared. Throws `Error` when the arguments don't fit.
    Outcome invoke(const Method& method, const Object& self, const std::vector<Value>& arguments) const;

    /// A line for each object, string, array, loan and lock that is still held. Once the program has dropped its own
    /// objects, these are what the plug-in has leaked.
    std::vector<std::string> outstanding() const;

private:
    std::shared_ptr<Runtime> runtime_;
};

}  // namespace standin
