# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules: program, puzzle maker, puzzles, sounds, help, desktop entry, icon,
# software-centre description, manual pages, copyright and changelog.
#
# The game finds its puzzles, its help page and its settings file in the
# folder it is started in, so players start it through tessarino-launcher,
# which prepares that folder in their own data folder. The game itself lives
# in libexec: started by hand it would greet the player with a "puzzle not
# found" box in whatever folder the terminal happens to be in.
#
# The layout is Debian's for games: commands in games/ (on the PATH of every
# Debian user), their static data in share/games/.
include(GNUInstallDirs)

set(TESSARINO_INSTALL_BINDIR games CACHE STRING "Folder below the prefix for the commands")
set(TESSARINO_INSTALL_DATADIR "share/games/tessarino" CACHE STRING
    "Folder below the prefix for the shipped puzzles and the help page")
set(TESSARINO_INSTALL_LIBEXECDIR "${CMAKE_INSTALL_LIBEXECDIR}/tessarino")
set(TESSARINO_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/tessarino")
foreach(dir BINDIR DATADIR LIBEXECDIR)
  if(IS_ABSOLUTE "${TESSARINO_INSTALL_${dir}}")
    set(TESSARINO_INSTALL_FULL_${dir} "${TESSARINO_INSTALL_${dir}}")
  else()
    set(TESSARINO_INSTALL_FULL_${dir} "${CMAKE_INSTALL_PREFIX}/${TESSARINO_INSTALL_${dir}}")
  endif()
endforeach()

# The game and the maker find their translations relative to their own
# folder: in the build folder's translations/, and once installed in the data
# folder's translations/, wherever the prefix is. A program built into the
# folder of another target names it with BUILT_BESIDE.
function(tessarino_translation_folders target installed_in)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "BUILT_BESIDE" "")
  set(built_like ${target})
  if(arg_BUILT_BESIDE)
    set(built_like ${arg_BUILT_BESIDE})
  endif()
  get_target_property(built_in ${built_like} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT built_in)
    get_target_property(built_in ${built_like} BINARY_DIR)
  endif()
  file(RELATIVE_PATH from_build "${built_in}" "${CMAKE_BINARY_DIR}/translations")
  file(RELATIVE_PATH from_install "${installed_in}" "${TESSARINO_INSTALL_FULL_DATADIR}/translations")
  target_compile_definitions(${target} PRIVATE
    TESSARINO_TRANSLATION_FOLDERS="${from_build}|${from_install}")
endfunction()
tessarino_translation_folders(tessarino "${TESSARINO_INSTALL_FULL_LIBEXECDIR}")
if(TARGET tessarino-mkpuzzle)
  tessarino_translation_folders(tessarino-mkpuzzle "${TESSARINO_INSTALL_FULL_BINDIR}")
endif()
if(TARGET tessarino-puzzle-maker)
  tessarino_translation_folders(tessarino-puzzle-maker "${TESSARINO_INSTALL_FULL_BINDIR}"
                                BUILT_BESIDE tessarino)
endif()

# The game finds its sounds the same way: the build folder's sounds/, or the
# data folder's sounds/; the sound-effects module lies beside it.
file(RELATIVE_PATH sounds_from_install "${TESSARINO_INSTALL_FULL_LIBEXECDIR}"
     "${TESSARINO_INSTALL_FULL_DATADIR}/sounds")
target_compile_definitions(tessarino PRIVATE TESSARINO_SOUND_FOLDERS="sounds|${sounds_from_install}")

install(TARGETS tessarino RUNTIME DESTINATION "${TESSARINO_INSTALL_LIBEXECDIR}")
install(TARGETS tessarino_sound_effects LIBRARY DESTINATION "${TESSARINO_INSTALL_LIBEXECDIR}")
if(TARGET tessarino-mkpuzzle)
  install(TARGETS tessarino-mkpuzzle RUNTIME DESTINATION "${TESSARINO_INSTALL_BINDIR}")
endif()
# The maker's window lies beside the launcher "tessarino", which is how its
# "Play it now" finds the game. Its menu entry and icon carry its own id.
if(TARGET tessarino-puzzle-maker)
  get_target_property(TESSARINO_MAKER_ID tessarino-puzzle-maker TESSARINO_DESKTOP_ID)
  install(TARGETS tessarino-puzzle-maker RUNTIME DESTINATION "${TESSARINO_INSTALL_BINDIR}")
  configure_file("${CMAKE_SOURCE_DIR}/packaging/tessarino-puzzle-maker.desktop.in"
                 "${CMAKE_BINARY_DIR}/packaging/${TESSARINO_MAKER_ID}.desktop" @ONLY)
  install(FILES "${CMAKE_BINARY_DIR}/packaging/${TESSARINO_MAKER_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${CMAKE_SOURCE_DIR}/packaging/tessarino-puzzle-maker.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
          RENAME "${TESSARINO_MAKER_ID}.svg")
endif()

# The shipped puzzles are written into the build folder by the build itself;
# a build without them still installs everything else.
install(DIRECTORY "${CMAKE_BINARY_DIR}/puzzles/"
        DESTINATION "${TESSARINO_INSTALL_DATADIR}/puzzles"
        OPTIONAL
        USE_SOURCE_PERMISSIONS)
# The sounds are made by the build as well, into the build folder's sounds/.
install(DIRECTORY "${CMAKE_BINARY_DIR}/sounds/"
        DESTINATION "${TESSARINO_INSTALL_DATADIR}/sounds"
        OPTIONAL)
install(FILES "${CMAKE_BINARY_DIR}/help.html" ${TESSARINO_HELP_PAGES} DESTINATION "${TESSARINO_INSTALL_DATADIR}")
install(FILES ${TESSARINO_QM_FILES} DESTINATION "${TESSARINO_INSTALL_DATADIR}/translations")

# The launcher finds the game and its data relative to its own folder, so the
# same script works under /usr, /usr/local, a DESTDIR staging folder or an
# unpacked package.
file(RELATIVE_PATH TESSARINO_LAUNCHER_TO_DATA
     "${TESSARINO_INSTALL_FULL_BINDIR}" "${TESSARINO_INSTALL_FULL_DATADIR}")
file(RELATIVE_PATH TESSARINO_LAUNCHER_TO_GAME
     "${TESSARINO_INSTALL_FULL_BINDIR}" "${TESSARINO_INSTALL_FULL_LIBEXECDIR}/tessarino")
configure_file("${CMAKE_SOURCE_DIR}/packaging/tessarino-launcher.in"
               "${CMAKE_BINARY_DIR}/packaging/tessarino-launcher" @ONLY)
install(PROGRAMS "${CMAKE_BINARY_DIR}/packaging/tessarino-launcher"
        DESTINATION "${TESSARINO_INSTALL_BINDIR}")
# Typing the game's own name in a terminal starts it the same way as the menu.
file(CREATE_LINK tessarino-launcher "${CMAKE_BINARY_DIR}/packaging/tessarino" SYMBOLIC)
install(FILES "${CMAKE_BINARY_DIR}/packaging/tessarino" DESTINATION "${TESSARINO_INSTALL_BINDIR}")

# Desktop entry, icon and AppStream description carry the game's id in their
# names, as desktops and software centres expect.
configure_file("${CMAKE_SOURCE_DIR}/packaging/tessarino.desktop.in"
               "${CMAKE_BINARY_DIR}/packaging/${TESSARINO_APP_ID}.desktop" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${TESSARINO_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/tessarino.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${TESSARINO_APP_ID}.svg")
include(cmake/metainfo.cmake)
tessarino_write_metainfo("${CMAKE_BINARY_DIR}/packaging/${TESSARINO_APP_ID}.metainfo.xml"
  HOMEPAGE "${TESSARINO_HOMEPAGE_URL}" SCREENSHOTS "${TESSARINO_SCREENSHOTS_URL}")
install(FILES "${CMAKE_BINARY_DIR}/packaging/${TESSARINO_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

include(cmake/package.cmake)
