#pragma once

#include <string>

namespace zovella {

/// While one lives, the process locale is German: the decimal separator is a comma and multibyte text is ISO 8859-15.
/// The build makes that locale, so none needs to be installed. Throws when it cannot be loaded.
class CommaLocale {
public:
    CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    ~CommaLocale();

private:
    std::string previous_;
};

}  // namespace zovella
