# What `cmake --install` puts under the prefix.

# The plug-in finds its fonts beside itself, so the two get a folder of their own.
set(ZOVELLA_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/zovella)
install(TARGETS zovella_plugin DESTINATION ${ZOVELLA_PLUGIN_DIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/fonts DESTINATION ${ZOVELLA_PLUGIN_DIR})

# "api" is too common a name for the top of a shared include folder, so it goes below zovella/.
install(TARGETS zovella DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/zovella/ api DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zovella FILES_MATCHING PATTERN *.h)

# The paths in zovella.pc start from the file itself, so that the prefix can be chosen when installing.
file(RELATIVE_PATH ZOVELLA_LIB_TO_INCLUDE ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zovella.pc.in zovella.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zovella.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The CMake package beside it, found from the same place.
include(CMakePackageConfigHelpers)
set(ZOVELLA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zovella)
configure_file(cmake/zovellaConfig.cmake.in zovellaConfig.cmake @ONLY)
write_basic_package_version_file(zovellaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zovellaConfig.cmake ${PROJECT_BINARY_DIR}/zovellaConfigVersion.cmake
    DESTINATION ${ZOVELLA_PACKAGE_DIR}
)

# The library looks for its fonts where it was configured to be installed, and carries only the default font.
install(CODE "
    if(NOT CMAKE_INSTALL_PREFIX STREQUAL \"${CMAKE_INSTALL_PREFIX}\")
        message(WARNING \"Configured for ${CMAKE_INSTALL_PREFIX}: a program linked with this libzovella.a draws \"
            \"text in the default font, which the library carries, and finds the other fonts installed here only when \"
            \"told where they are. Configure with -DCMAKE_INSTALL_PREFIX=\${CMAKE_INSTALL_PREFIX} to install here.\")
    endif()
")
