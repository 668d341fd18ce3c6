// Prints docs/reference.md from what the plug-in registers with the host.

#include <algorithm>
#include <cctype>
#include <iostream>

#include "standin/host.h"

namespace {

using standin::Class;
using standin::Method;
using Classes = std::vector<const Class*>;

constexpr const char* kIntroduction = R"(# Host classes

Written by `make docs` from the tables that the plug-in registers; don't edit it by hand.

These are the declarations as the host sees them. It ignores the case of names, and a class also has the methods of the
classes above it. Most methods forward to the C++ operation of the same name, whose comment in
[include/zovella](../include/zovella) says what it does (`ZVAxisRuv` is `Axis`, `ZVArrayRuv` is `ArrayMath`); the finance
chart's are in [financechart.h](../api/finance/financechart.h). What keeps an object alive, and what a program's own
call of `Destructor` or of a second `Constructor` leaves working, is in [ownership](ownership.md).

)";

// Declared ahead of its definition because printViewerClasses, which comes first, builds its link
// targets with it.
std::string lowerCase(std::string text);

/// The classes of zooming, scrolling and image maps, whose names are not the C++ names with "ZV" and "Ruv" around them.
constexpr struct {
    // A null `host` marks a class with no host counterpart, and its table cell then says so
    // instead of linking. The texts go into a Markdown table row unescaped, so a vertical bar in
    // one would split its cell.
    const char *cpp, *header, *host, *use;
} kViewerClasses[] = {
    {"DevEreviDirera", "deverevidirera.h", nullptr,
     "the server's half of the web viewer `DuDazizAduvoz`: its state, the axes that follow it, the page and updates"},
    {"ViewPortManager", "viewportmanager.h", "ZVViewPortManagerRuv",
     "the part of the full range in view, after a zoom or a drag at a mouse position"},
    {"ImageMapHandler", "imagemaphandler.h", "ZVImageMapHandlerRuv",
     "the hot spot of an image map under a point, and its attributes"},
};

void printViewerClasses() {
    std::cout << "\n## The viewer classes\n\n"
                 "They are shown at work in [a chart that a browser zooms and drags](webviewer.md).\n\n"
                 "| C++ | Host class | What it is |\n|---|---|---|\n";
    for (const auto& c : kViewerClasses) {
        std::cout << "| `" << c.cpp << "` ([" << c.header << "](../include/zovella/" << c.header << ")) | ";
        // The link lands only if `host` matches, apart from case, the name of a registered class,
        // since printClass writes the heading it points to.
        if (c.host)
            std::cout << "[" << c.host << "](#" << lowerCase(c.host) << ")";
        else
            std::cout << "none: C++ and the script registry";
        std::cout << " | " << c.use << " |\n";
    }
}

std::string lowerCase(std::string text) {
    // The cast to unsigned char comes first because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The target follows the lower-case anchors that Markdown renderers give headings: `ZVAxisRuv`
// becomes `[ZVAxisRuv](#zvaxisruv)`.
std::string linkTo(const Class& c) { return "[" + c.name + "](#" + lowerCase(c.name) + ")"; }

/// Null also for a class that derives from one of the host's own.
const Class* superclassOf(const Class& c) { return c.superclass && c.superclass->record ? c.superclass : nullptr; }

// Prints the children of `parent`, each followed by its own subtree two spaces deeper; a null
// parent selects the roots. Every level scans the whole list, so siblings keep its order. Parents
// are compared by address, so a class whose superclass is missing from the list gets no tree
// entry, though main still prints its section.
void printTree(const Classes& classes, const Class* parent, const std::string& indent) {
    for (const Class* c : classes) {
        if (superclassOf(*c) != parent) continue;
        std::cout << indent << "- " << linkTo(*c) << '\n';
        printTree(classes, c, indent + "  ");
    }
}

// Takes the vector by value, so that sorting leaves the caller's table in its registered order.
void printMethods(const char* heading, std::vector<Method> methods) {
    if (methods.empty()) return;
    // Stable, so methods whose names differ at most in case stay in registered order.
    std::ranges::stable_sort(methods, {}, [](const Method& method) { return lowerCase(method.name); });
    std::cout << '\n' << heading << ":\n\n";
    for (const Method& method : methods) std::cout << "- `" << method.declaration << "`\n";
}

void printConstants(const std::vector<standin::Constant>& constants) {
    // No heading is printed for an empty list. Constants, unlike methods, stay in the order given.
    if (constants.empty()) return;
    std::cout << "\nConstants:\n\n";
    for (const auto& [name, value] : constants) std::cout << "- `" << name << " = " << value << "`\n";
}

void printClass(const Class& c) {
    std::cout << "\n## " << c.name << '\n';
    if (const Class* superclass = superclassOf(c)) std::cout << "\nA subclass of " << linkTo(*superclass) << ".\n";
    printMethods("Methods", c.methods);
    printMethods("Shared methods", c.sharedMethods);
    printConstants(c.constants);
}

}  // namespace

int main() {
    const standin::Host host;
    Classes classes = host.classes();
    // This order serves both the tree and the sections. Comparing in lower case keeps capitals
    // from sorting ahead of all small letters.
    std::ranges::sort(classes, {}, [](const Class* c) { return lowerCase(c->name); });

    std::cout << kIntroduction;
    printTree(classes, nullptr, "");
    printViewerClasses();
    for (const Class* c : classes) printClass(*c);
    // A failed write leaves the stream in its error state, so this one test also catches earlier
    // failures and turns them into exit status 1.
    return std::cout.flush() ? 0 : 1;
}
