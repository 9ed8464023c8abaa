# The levels, compiled from their text maps. They are made of templates, so any asset may change them.

quillmere_tool(quillmere-levels quillmere_levels tools/levels)
target_link_libraries(quillmere_levels PUBLIC quillmere_game)

file(GLOB_RECURSE text_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.json)
add_custom_command(OUTPUT levels.stamp
    COMMAND quillmere-levels ${PROJECT_SOURCE_DIR}/assets ${QUILLMERE_BUILT_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E touch levels.stamp
    DEPENDS quillmere-levels ${text_assets}
    COMMENT "Compiling the levels")
add_custom_target(levels DEPENDS levels.stamp)
add_dependencies(assets levels)
