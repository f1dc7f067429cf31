# Install rules: program, puzzle maker, puzzles, help, desktop entry, icon.
#
# The game finds its puzzles, its help page and its settings file in the
# folder it is started in, so players start it through tessarino-launcher,
# which prepares that folder in their own data folder. The game itself lives
# in libexec: started by hand from bin it would greet the player with a
# "puzzle not found" box in whatever folder the terminal happens to be in.
include(GNUInstallDirs)

set(TESSARINO_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/tessarino")
set(TESSARINO_INSTALL_LIBEXECDIR "${CMAKE_INSTALL_LIBEXECDIR}/tessarino")

install(TARGETS tessarino RUNTIME DESTINATION "${TESSARINO_INSTALL_LIBEXECDIR}")
if(TARGET tessarino-mkpuzzle)
  install(TARGETS tessarino-mkpuzzle RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

# The shipped puzzles are written into the build folder by the build itself;
# a build without them still installs everything else.
install(DIRECTORY "${CMAKE_BINARY_DIR}/puzzles/"
        DESTINATION "${TESSARINO_INSTALL_DATADIR}/puzzles"
        OPTIONAL
        USE_SOURCE_PERMISSIONS)
install(FILES "${CMAKE_BINARY_DIR}/help.html" DESTINATION "${TESSARINO_INSTALL_DATADIR}")

# The launcher finds the game and its data relative to its own folder, so the
# same script works under /usr, /usr/local, a DESTDIR staging folder or an
# unpacked package.
file(RELATIVE_PATH TESSARINO_LAUNCHER_TO_DATA
     "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/tessarino")
file(RELATIVE_PATH TESSARINO_LAUNCHER_TO_GAME
     "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBEXECDIR}/tessarino/tessarino")
configure_file("${CMAKE_SOURCE_DIR}/packaging/tessarino-launcher.in"
               "${CMAKE_BINARY_DIR}/packaging/tessarino-launcher" @ONLY)
install(PROGRAMS "${CMAKE_BINARY_DIR}/packaging/tessarino-launcher"
        DESTINATION "${CMAKE_INSTALL_BINDIR}")
# Typing the game's own name in a terminal starts it the same way as the menu.
file(CREATE_LINK tessarino-launcher "${CMAKE_BINARY_DIR}/packaging/tessarino" SYMBOLIC)
install(FILES "${CMAKE_BINARY_DIR}/packaging/tessarino" DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${CMAKE_SOURCE_DIR}/packaging/tessarino.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/tessarino.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/tessarino.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Debian package: scripts/package builds it with `cpack -G DEB`.
set(TESSARINO_PACKAGE_CONTACT "Tessarino developers <tessarino@example.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_NAME tessarino)
set(CPACK_PACKAGE_VENDOR "Tessarino developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${TESSARINO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-puzzle game for children")
set(CPACK_PACKAGE_DESCRIPTION
    "A picture is cut into a grid of rectangular pieces and scrambled, and the\n"
    "player swaps two pieces with two clicks until every piece is back home. Games\n"
    "can be saved and continued later, and new puzzles are simple folders of\n"
    "pictures.")
# The lines above are one text, not a list.
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The puzzle maker reads WebP photos through Qt's extra image plugins (which
# also read TIFF puzzles); libheif, for HEIC photos, comes in through the
# shared-library dependencies. Help and Puzzle download hand their page to
# xdg-open; the game runs without it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
