# Sounds and music are synthesised from their recipes. The synthesiser links nothing of the game or the engine, so a
# sound is made again only when its recipe, the instruments or the synthesiser change.

quillmere_tool(quillmere-synth quillmere_synth tools/synth)
target_link_libraries(quillmere_synth PRIVATE nlohmann_json::nlohmann_json)

set(instruments ${PROJECT_SOURCE_DIR}/assets/Audio/Instruments.json)
set(clips ${QUILLMERE_BUILT_ASSETS}/Audio/Clips)
file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Audio/Recipes/*.json)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    add_custom_command(OUTPUT ${clips}/${name}-1.wav
        COMMAND quillmere-synth ${instruments} ${recipe} ${clips}
        DEPENDS quillmere-synth ${instruments} ${recipe}
        COMMENT "Synthesising ${name}")
    list(APPEND first_clips ${clips}/${name}-1.wav)
endforeach()

add_custom_target(sounds DEPENDS ${first_clips})
add_dependencies(assets sounds)
