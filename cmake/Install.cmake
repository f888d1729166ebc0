# `cmake --install`. The game finds its files in ../share/quintaro from its own place, so the tree can be moved.

install(TARGETS quintaro DESTINATION bin)
# The sources of pictures and sounds have been baked, and stay behind.
install(DIRECTORY assets DESTINATION share/quintaro REGEX "/assets/(sound|art/[^./]+|art/house.svg)$" EXCLUDE)
install(DIRECTORY ${BAKED} DESTINATION share/quintaro)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quintaro.svg)

# The desktop entry names the program by its full path, which `--prefix` settles only when installing.
install(CODE "
    get_filename_component(PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_SOURCE_DIR}/cmake/quintaro.desktop.in\" \"${CMAKE_BINARY_DIR}/quintaro.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/quintaro.desktop DESTINATION share/applications)
