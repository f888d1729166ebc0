# Bakes pictures and sounds into "baked" beside the programs, and links "assets" there. The target is `assets`.

set(BAKED ${CMAKE_BINARY_DIR}/baked)
file(MAKE_DIRECTORY ${BAKED}/atlases ${BAKED}/fonts ${BAKED}/sounds)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

# Fonts.
function(add_font name file)
    find_file(FONT_${name} ${file} REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES opentype/mplus truetype/comfortaa truetype/wqy
        truetype/dejavu truetype/ancient-scripts)
    configure_file(${FONT_${name}} ${BAKED}/fonts/${name} COPYONLY)
endfunction()
add_font(latin.otf Mplus1-Black.otf)
add_font(cyrillic.ttf Comfortaa-Bold.ttf)
add_font(chinese.ttc wqy-microhei.ttc)
# For names that players give themselves: Arabic, Hebrew and symbols, then emoji.
add_font(scripts.ttf DejaVuSans-Bold.ttf)
add_font(emoji.ttf Symbola_hint.ttf)

# Pictures: each sheet is rendered on its own, and each folder of sheets packed into an atlas.
pkg_check_modules(BAKE_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml liblzf fmt)
file(GLOB BAKE_SOURCES CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(quintaro-bake ${BAKE_SOURCES})
target_link_libraries(quintaro-bake PRIVATE PkgConfig::BAKE_LIBRARIES)
target_compile_options(quintaro-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(quintaro-bake PRIVATE -fno-sanitize=all)

set(ART ${CMAKE_SOURCE_DIR}/assets/art)
file(GLOB SHEETS CONFIGURE_DEPENDS RELATIVE ${ART} ${ART}/*/*.svg)
foreach(sheet ${SHEETS})
    cmake_path(GET sheet PARENT_PATH atlas)
    set(rendered ${CMAKE_BINARY_DIR}/sheets/${sheet}.rendered)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/sheets/${atlas})
    add_custom_command(OUTPUT ${rendered} COMMAND quintaro-bake sheet ${rendered} ${ART}/${sheet}
        DEPENDS quintaro-bake ${ART}/${sheet} ${ART}/house.svg ${ART}/palette.json COMMENT "Rendering ${sheet}")
    list(APPEND ATLASES ${atlas})
    list(APPEND SHEETS_OF_${atlas} ${rendered})
endforeach()
list(REMOVE_DUPLICATES ATLASES)
foreach(atlas ${ATLASES})
    set(stem ${BAKED}/atlases/${atlas})
    add_custom_command(OUTPUT ${stem}.index COMMAND quintaro-bake atlas ${stem} ${SHEETS_OF_${atlas}}
        DEPENDS ${SHEETS_OF_${atlas}} COMMENT "Packing the atlas ${atlas}")
    list(APPEND BAKED_FILES ${stem}.index)
endforeach()

# Sounds: one source makes many files, so a stamp stands for them.
set(SOUND ${CMAKE_SOURCE_DIR}/assets/sound)
set(BAKE_SOUNDS ${CMAKE_SOURCE_DIR}/tools/bake/bake-sounds)
file(GLOB SOUND_SOURCES CONFIGURE_DEPENDS RELATIVE ${SOUND} ${SOUND}/*.abc ${SOUND}/*.sox)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/sound-stamps)
foreach(source ${SOUND_SOURCES})
    set(stamp ${CMAKE_BINARY_DIR}/sound-stamps/${source})
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${BAKE_SOUNDS} ${SOUND}/${source} ${BAKED}/sounds
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${BAKE_SOUNDS} ${SOUND}/${source} COMMENT "Baking the sounds of ${source}")
    list(APPEND BAKED_FILES ${stamp})
endforeach()

add_custom_target(assets DEPENDS ${BAKED_FILES})
