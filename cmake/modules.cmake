# zovella_module(<name> SOURCES <file>... [USES <module>...] [LIBRARIES <target>...])
#
# Makes one folder of libzovella.a the target zovella_<name>.
function(zovella_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;LIBRARIES")
    if(NOT arg_SOURCES)
        add_library(zovella_${name} INTERFACE)
        return()
    endif()
    list(TRANSFORM arg_USES PREPEND zovella_)
    add_library(zovella_${name} OBJECT ${arg_SOURCES})
    target_include_directories(zovella_${name} PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR})
    target_link_libraries(zovella_${name} PRIVATE ${arg_USES} ${arg_LIBRARIES})
    target_sources(zovella PRIVATE $<TARGET_OBJECTS:zovella_${name}>)
    target_link_libraries(zovella PRIVATE ${arg_LIBRARIES})
endfunction()

# zovella_tests(<name> SOURCES <file>... [LIBRARIES <target>...])
#
# Makes one folder of tests the program <name>_tests.
function(zovella_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    if(NOT arg_SOURCES)
        return()
    endif()
    add_executable(${name}_tests ${arg_SOURCES})
    target_link_libraries(${name}_tests PRIVATE test_support ${arg_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
endfunction()
