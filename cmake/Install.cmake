# `cmake --install`. The game finds its files in ../share/quintaro from its own place, so the tree can be moved.

install(TARGETS quintaro DESTINATION bin)
# The sources of pictures and sounds have been baked, and stay behind.
install(DIRECTORY assets DESTINATION share/quintaro REGEX "/assets/(sound|art/[^./]+|art/house.svg)$" EXCLUDE)
install(DIRECTORY ${BAKED} DESTINATION share/quintaro)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quintaro.svg)

# The desktop entry names the program by its full path, which `--prefix` settles only when installing. Each prefix
# gets its entry made in a folder of its own, so that two installs at once into different places cannot take each
# other's entry, or find it half written.
install(CODE "
    get_filename_component(PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    string(MD5 ENTRY_FOLDER \"\${PREFIX}\")
    set(ENTRY \"${CMAKE_BINARY_DIR}/desktop-entries/\${ENTRY_FOLDER}/quintaro.desktop\")
    configure_file(\"${CMAKE_SOURCE_DIR}/cmake/quintaro.desktop.in\" \"\${ENTRY}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES \"\${ENTRY}\")")

# The manual page and the description that software centres show, both with the project's version.
configure_file(cmake/quintaro.6.in quintaro.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/quintaro.6 DESTINATION share/man/man6)
set(APPSTREAM_ID example.quintaro.Quintaro)
configure_file(cmake/quintaro.metainfo.xml.in ${APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
