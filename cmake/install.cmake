# What `cmake --install` puts under the prefix.

include(GNUInstallDirs)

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
