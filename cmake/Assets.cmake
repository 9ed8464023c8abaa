# The built content, in `assets` beside the programs: a copy of the text assets, plus what the build makes of them.

set(QUILLMERE_BUILT_ASSETS ${PROJECT_BINARY_DIR}/assets)

add_custom_target(copied_assets
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/assets -DTO=${QUILLMERE_BUILT_ASSETS}
            -P ${PROJECT_SOURCE_DIR}/cmake/CopyAssets.cmake
    COMMENT "Copying the assets")

add_custom_target(assets ALL)
add_dependencies(assets copied_assets)
