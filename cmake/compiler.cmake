set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The engine finds its fonts beside the module that holds it, so all products share one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

# Rounding decides pixels: no fused multiply-add, and never fast-math.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wshadow)

if(ZOVELLA_WARNINGS_ARE_ERRORS)
    add_compile_options(-Werror)
endif()

if(ZOVELLA_SANITIZERS)
    add_compile_options(-fsanitize=${ZOVELLA_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${ZOVELLA_SANITIZERS})
endif()

if(ZOVELLA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
