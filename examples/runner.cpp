// Runs the examples in the stand-in host, and writes their pictures and a page that shows each beside its source:
//
//     zovella_gallery folder [example...]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "examples/gallery.h"

namespace {

namespace fs = std::filesystem;

// A group of examples on the page. The folder is matched against the directory of an example's
// source, and also forms the heading's id.
struct Section {
    const char* folder;
    const char* title;
};

// The order here is the order on the page, because choose sorts by the address of the section.
constexpr Section kSections[] = {
    {"xy", "XY charts"},
    {"polar", "Pies, polar charts and meters"},
    {"threed", "Surfaces and solids"},
    {"finance", "Finance and interaction"},
    {"drawing", "Drawing, text and layout"},
};

constexpr const char* kPageHead = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Zovella gallery</title>
<style>
body { margin: 2em auto; padding: 0 2em; max-width: 1560px; font: 15px/1.5 sans-serif; color: #1f2a37 }
a { color: #2f6db5; text-decoration: none }
nav a { margin-right: 1.5em }
h2 { margin-top: 2.5em; border-bottom: 1px solid #e6eaef }
article { display: flex; flex-wrap: wrap; gap: 1.5em; align-items: flex-start; margin-bottom: 2.5em }
img { max-width: 100%; border: 1px solid #e6eaef }
pre { flex: 1 1 480px; box-sizing: border-box; max-height: 402px; margin: 0; padding: 1em; overflow: auto;
      font-size: 12px; background: #f5f7fa }
</style>
<h1>Zovella gallery</h1>
<p>Each picture was drawn through the plug-in by the host program beside it.
All share <a href="#header">one header</a>, and all data are made up.</p>
)";

// One registered example. The section points into kSections, which lives as long as the program,
// so copies of an entry stay valid.
struct Entry {
    const Section* section;
    std::string name;
    Object (*draw)(const Host&);
};

// The list is built on the first call. Example objects in other source files register during
// static initialisation, whose order across files is not fixed, and a plain global might not exist
// yet.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

// Takes a name relative to the examples folder, such as polar/pie.cpp, and returns the whole text.
std::string readSource(const std::string& name) {
    std::ifstream in(fs::path(ZOVELLA_EXAMPLES) / name);
    if (!in) throw std::runtime_error("cannot read " + name);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // An empty result counts as a failure, so no empty picture is left behind as if it had been
    // drawn.
    if (bytes.empty()) throw std::runtime_error("nothing came out for " + path.string());
    std::ofstream out(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise stay in the buffer until the
    // destructor, which reports nothing.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

// Makes text fit to stand between tags: a<b becomes a&lt;b. Quotes pass unchanged, so it does not
// serve attribute values.
std::string escapeHtml(std::string_view text) {
    std::string html;
    for (char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            default: html += c;
        }
    }
    return html;
}

void writePictures(const Host& host, const Entry& entry, const fs::path& folder) {
    const Object result = entry.draw(host);
    // An example may return a finished drawing surface or a chart; a chart has to be rendered
    // first. Both files then come from the same canvas.
    const Object canvas = result.className() == "ZVDrawAreaRuv" ? result : result.call("makeChart");
    writeFile(folder / (entry.name + ".png"), canvas.call("outPNG").asString());
    writeFile(folder / (entry.name + ".svg"), canvas.call("outSVG").asString());
}

// Call it once the example's objects are gone; writePictures has released its own by the time it
// returns. The message names the first leftover.
void requireNothingHeld(const Host& host) {
    const std::vector<std::string> held = host.outstanding();
    if (!held.empty()) throw std::runtime_error("the plug-in still holds " + held.front());
}

std::string describe(const Entry& entry) {
    const std::string& name = entry.name;
    const std::string file = std::string(entry.section->folder) + "/" + name + ".cpp";
    const std::string source = readSource(file);
    // Skips the slashes and spaces that open the first line, so the caption of pie.cpp starts at
    // "A flat pie". Each example must therefore begin with its caption.
    const size_t captionStart = source.find_first_not_of("/ ");
    const std::string caption = source.substr(captionStart, source.find('\n') - captionStart);
    return "<h3 id=\"" + name + "\">" + name + "</h3>\n<p>" + escapeHtml(caption) + " (examples/" + file +
           ", <a href=\"" + name + ".svg\">SVG</a>)</p>\n<article><img src=\"" + name + ".png\" alt=\"" + name +
           "\"><pre>" + escapeHtml(source) + "</pre></article>\n";
}

// Collects links and body in one pass. A heading is written whenever the section changes, so the
// entries must arrive grouped by section; a section without entries gets neither heading nor link.
std::string makePage(const std::vector<Entry>& shown) {
    std::string links, body;
    const Section* section = nullptr;
    for (const Entry& entry : shown) {
        if (entry.section != section) {
            section = entry.section;
            const std::string id = std::string("section-") + section->folder;
            links += "<a href=\"#" + id + "\">" + section->title + "</a>\n";
            body += "<h2 id=\"" + id + "\">" + section->title + "</h2>\n";
        }
        body += describe(entry);
    }
    // The parentheses make a std::string first; without them two character pointers would be
    // added, which does not compile.
    return kPageHead + ("<nav>" + links + "</nav>\n") + body + "<h2 id=\"header\">examples/gallery.h</h2>\n<pre>" +
           escapeHtml(readSource("gallery.h")) + "</pre>\n</html>\n";
}

/// The named examples, or all for no names, in the order of the page.
std::vector<Entry> choose(const std::vector<std::string>& names) {
    std::vector<Entry> chosen = names.empty() ? entries() : std::vector<Entry>();
    for (const std::string& name : names) {
        const auto found = std::ranges::find(entries(), name, &Entry::name);
        // An unknown name stops the whole run before anything is drawn.
        if (found == entries().end()) throw std::runtime_error("there is no example " + name);
        chosen.push_back(*found);
    }
    // Registration order depends on how the program was linked, so the sort is what makes the
    // page's order stable.
    std::ranges::sort(chosen, {}, [](const Entry& entry) { return std::pair(entry.section, entry.name); });
    return chosen;
}

/// Runs every example, even after one has failed. True when none did.
bool run(const fs::path& folder, const std::vector<std::string>& names) {
    fs::create_directories(folder);
    const std::vector<Entry> chosen = choose(names);
    std::vector<Entry> shown;
    for (const Entry& entry : chosen) {
        // Flushed first, so that the last name tells where a crash happened.
        std::puts(entry.name.c_str());
        std::fflush(stdout);
        try {
            // Each example gets a host of its own, inside the try, so a failure costs just that
            // example. An entry reaches the page after its pictures are written and nothing is
            // held.
            const Host host;
            writePictures(host, entry, folder);
            requireNothingHeld(host);
            shown.push_back(entry);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "The example %s failed: %s\n", entry.name.c_str(), error.what());
        }
    }
    const fs::path page = fs::absolute(folder / "index.html");
    // The page is written even after failures, with the examples that succeeded.
    writeFile(page, makePage(shown));
    std::printf("%zu of %zu examples are in %s\n", shown.size(), chosen.size(), page.c_str());
    return shown.size() == chosen.size();
}

}  // namespace

// Derives section and name from the source path: examples/polar/pie.cpp gives polar and pie. An
// unlisted folder throws during static initialisation, before main can catch it, and so ends the
// program.
Example::Example(const char* file, Object (*draw)(const Host&)) {
    const fs::path path = file;
    const Section* section = std::ranges::find(kSections, path.parent_path().filename(), &Section::folder);
    if (section == std::end(kSections)) throw std::logic_error(path.string() + " is in no section's folder");
    entries().push_back({section, path.stem().string(), draw});
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Usage: zovella_gallery folder [example...]\n", stderr);
        return 2;
    }
    try {
        // With no names after the folder the list is empty, which choose takes as all examples.
        // The exit status is 0 if all succeeded, 1 after a failure and 2 for wrong usage.
        return run(argv[1], {argv + 2, argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The gallery failed: %s\n", error.what());
        return 1;
    }
}
