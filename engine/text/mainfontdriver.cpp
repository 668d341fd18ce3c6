#include "engine/text/mainfontdriver.h"

#include <zovella/drawarea.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/kel/views.h"
#include "engine/text/fontdriver.h"

namespace zovella {

constinit kel::Mutex TTFMutex;

namespace {

// Faces share what they need of the driver, so a text that is still alive when this goes can be drawn and ended.
constinit std::unique_ptr<LibTTFFontDriver> fontDriver;

LibTTFFontDriver& driver() {
    if (!fontDriver) {
        const char* environmentPath = std::getenv("FONTPATH");
        const FontFolders folders{kel::textOf(environmentPath), DrawArea::getFontSearchPath(), ZOVELLA_INSTALLED_FONTS};
        fontDriver = std::make_unique<LibTTFFontDriver>(fontSearchList(DrawArea::getCustomFontSearchPath(), folders));
    }
    return *fontDriver;
}

/// Takes each character from the first font of a list that has it. A font is opened only when a character needs it.
class MultiFontFace final : public FontFace {
public:
    static std::shared_ptr<FontFace> open(std::string_view names, int index, FontSize size) {
        auto list = std::make_shared<MultiFontFace>(names, index, size);
        if (!list->openNextFace()) return nullptr;
        list->ascender = list->first().ascender;
        list->descender = list->first().descender;
        list->height = list->first().height;
        return list;
    }

    MultiFontFace(std::string_view names, int index, FontSize size) : names_(names), index_(index), size_(size) {}

    std::shared_ptr<const FontGlyph> getGlyph(int code, int antiAliasType) override {
        for (std::size_t i = 0; i < faces_.size() || openNextFace(); ++i)
            if (auto glyph = faces_[i]->getGlyph(code, antiAliasType)) return glyph;
        return nullptr;
    }

    bool isItalic() const override { return first().isItalic(); }
    bool isBold() const override { return first().isBold(); }
    int getSizeInPixels() const override { return first().getSizeInPixels(); }
    Size getPixelSize() const override { return first().getPixelSize(); }
    const char* getFamilyName() const override { return first().getFamilyName(); }
    const char* getGenericFamily() const override { return first().getGenericFamily(); }

private:
    const FontFace& first() const { return *faces_.front(); }

    bool openNextFace() {
        while (next_ < names_.size()) {
            const std::string_view name = std::string_view(names_).substr(next_, names_.find(';', next_) - next_);
            next_ += name.size() + 1;
            if (auto face = driver().openFace(name, index_, size_)) {
                faces_.push_back(std::move(face));
                return true;
            }
        }
        return false;
    }

    std::string names_;
    std::size_t next_ = 0;  ///< Where the names not yet opened begin.
    int index_;
    FontSize size_;
    std::vector<std::shared_ptr<FontFace>> faces_;
};

/// Text without any font is left out, which would pass unnoticed: the places searched are told once.
void reportNoFont() {
    static bool reported = false;  // Under TTFMutex, like every use of the driver.
    if (std::exchange(reported, true)) return;
    std::string places;
    driver().testFont(places, kDefaultFont, 0);
    std::fputs(("Zovella draws no text, since no font can be opened. The places searched:\n" + places).c_str(), stderr);
}

}  // namespace

std::shared_ptr<FontFace> MainFontDriver::getFace(std::string_view name, int index, double height, double width) {
    auto face = name.find(';') != name.npos ? MultiFontFace::open(name, index, {height, width})
                                            : driver().openFace(name, index, {height, width});
    if (!face) reportNoFont();
    return face;
}

bool MainFontDriver::testFont(std::string& report, std::string_view name, int index) {
    return driver().testFont(report, name, index);
}

}  // namespace zovella
