# zovella_module(<name> SOURCES <file>... [USES <module>...] [LIBRARIES <target>...])
#
# Makes one folder of libzovella.a the target zovella_<name>.
function(zovella_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;LIBRARIES")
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
#
# Under the thread sanitizer only the suites named Threads... are built and run; the target thread_tests builds them all.
function(zovella_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    if(ZOVELLA_SANITIZERS STREQUAL "thread")
        zovella_keep_thread_tests(arg_SOURCES)
    endif()
    if(NOT arg_SOURCES)
        return()
    endif()
    add_executable(${name}_tests ${arg_SOURCES})
    target_link_libraries(${name}_tests PRIVATE test_support ${arg_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
    if(ZOVELLA_SANITIZERS STREQUAL "thread")
        add_dependencies(thread_tests ${name}_tests)
        set_tests_properties(${name} PROPERTIES LABELS threads ENVIRONMENT GTEST_FILTER=Threads*)
    endif()
endfunction()

add_custom_target(thread_tests)

# Narrows a list of sources to those with a suite named Threads... and those without tests, which may be their helpers.
# The list becomes empty when there is no such suite.
function(zovella_keep_thread_tests list_name)
    foreach(source IN LISTS ${list_name})
        file(STRINGS ${source} tests REGEX "^TEST(_F|_P)?\\(")
        if(tests MATCHES "\\(Threads")
            list(APPEND suites ${source})
        elseif(NOT tests)
            list(APPEND helpers ${source})
        endif()
    endforeach()
    if(suites)
        list(APPEND suites ${helpers})
    endif()
    set(${list_name} ${suites} PARENT_SCOPE)
endfunction()
