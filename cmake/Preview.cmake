# The artists' tool reads the assets of the sources, so that an edit shows without a build.
quillmere_program(quillmere-preview tools/preview)
target_link_libraries(quillmere-preview PRIVATE quillmere_game CLI11::CLI11)
target_compile_definitions(quillmere-preview PRIVATE QUILLMERE_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets")
