# Fails unless README.md quotes each example named in EXAMPLES as it stands, less its opening comment.
# Run as: cmake -DSOURCE=<project folder> -DEXAMPLES="a.cpp;b.cpp" -P quoted.cmake
file(READ "${SOURCE}/README.md" readme)
foreach(example IN LISTS EXAMPLES)
    file(READ "${SOURCE}/${example}" code)
    string(REGEX REPLACE "^(//[^\n]*\n)+\n" "" code "${code}")
    string(FIND "${readme}" "```cpp\n${code}```" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "README.md does not quote ${example} as it stands")
    endif()
endforeach()
