#pragma once

#include <string>
#include <string_view>

// The font settings that hold for the whole process. `DrawArea` has the search paths as static functions.

namespace zovella {

/// The text mode that `kAutoAntiAlias` stands for. The build setting ZOVELLA_DEFAULT_TEXT_MODE chooses it.
int getDefaultTextAA();

/// The text mode for a word such as "antialias", or for a word and a gamma such as "cleartypemono, 1.8". Anything else
/// gives colour sub-pixel text.
int parseTextAA(std::string_view setting);

/// The folder "fonts" beside the file `modulePath`.
std::string fontFolderBeside(std::string_view modulePath);

}  // namespace zovella
