# The installed game finds its content relative to the program, so it runs from any prefix.

install(TARGETS quillmere DESTINATION bin)
install(DIRECTORY ${QUILLMERE_BUILT_ASSETS} DESTINATION share/quillmere
    PATTERN assets/Levels EXCLUDE PATTERN assets/Audio/Recipes EXCLUDE)
install(FILES packaging/games.quillmere.desktop DESTINATION share/applications)
install(FILES packaging/games.quillmere.svg DESTINATION share/icons/hicolor/scalable/apps)
