/*
 * Switches the process to the comma locale and puts the earlier one back on destruction.
 */
#include "tests/support/commalocale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>

namespace zovella {

// Copied at once, since a later setlocale may overwrite the returned text.
CommaLocale::CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    setenv("LOCPATH", ZOVELLA_LOCALE_FOLDER, 1);
    const bool loaded = std::setlocale(LC_ALL, "comma") != nullptr;
    unsetenv("LOCPATH");
    if (!loaded) throw std::runtime_error("The test locale is missing from " ZOVELLA_LOCALE_FOLDER);
}

CommaLocale::~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

}  // namespace zovella
