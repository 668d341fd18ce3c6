# The target zovella_fonts fills fonts/ beside the build's products, so that text works without any setting.
#
# The Liberation fonts have the metrics of Arial, Times New Roman and Courier New. They get the file names under which
# the engine finds both "arialbd.ttf" and "Arial Bold".

include(GNUInstallDirs)

# The installation puts the fonts here, and the engine looks here after its other places, so that a program linked with
# the installed library finds them with no setting.
set(ZOVELLA_INSTALLED_FONT_DIR ${CMAKE_INSTALL_FULL_LIBDIR}/zovella/fonts)

find_path(ZOVELLA_FONT_SOURCE LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
    DOC "The folder that holds the Liberation 2 fonts"
    NO_DEFAULT_PATH REQUIRED
)

function(zovella_add_fonts_target)
    set(families "Arial" "Times New Roman" "Courier New")
    set(source_families Sans Serif Mono)
    set(styles ".ttf" " Bold.ttf" " Italic.ttf" " Bold Italic.ttf")
    set(source_styles Regular Bold Italic BoldItalic)

    foreach(family source_family IN ZIP_LISTS families source_families)
        foreach(style source_style IN ZIP_LISTS styles source_styles)
            set(source "${ZOVELLA_FONT_SOURCE}/Liberation${source_family}-${source_style}.ttf")
            set(font "${PROJECT_BINARY_DIR}/fonts/${family}${style}")
            add_custom_command(OUTPUT "${font}" DEPENDS "${source}"
                COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${font}" VERBATIM
            )
            list(APPEND fonts "${font}")
        endforeach()
    endforeach()
    add_custom_target(zovella_fonts DEPENDS ${fonts})
endfunction()

zovella_add_fonts_target()
