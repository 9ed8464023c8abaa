# The built content, in `assets` beside the programs: a copy of the text assets, plus what the build makes of them.

set(QUILLMERE_BUILT_ASSETS ${PROJECT_BINARY_DIR}/assets)

add_custom_target(copied_assets
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/assets -DTO=${QUILLMERE_BUILT_ASSETS}
            -P ${PROJECT_SOURCE_DIR}/cmake/CopyAssets.cmake
    COMMENT "Copying the assets")

find_file(QUILLMERE_FONT LeagueSpartan-Black.otf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan league-spartan
    DOC "The typeface of the interface, from the package fonts-league-spartan")
configure_file(${QUILLMERE_FONT} ${QUILLMERE_BUILT_ASSETS}/Fonts/LeagueSpartan-Black.otf COPYONLY)

add_custom_target(assets ALL)
add_dependencies(assets copied_assets)
