# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: manual pages, copyright file and changelog, and CPack's
# settings. scripts/package builds it with `cpack -G DEB`.

set(TESSARINO_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer named in the Debian package, \"Name <address>\" (empty: DEBFULLNAME and DEBEMAIL when the package is made)")

# Debian wants documentation compressed with gzip -9n: the same bytes on every
# build, no file name or time inside.
set(TESSARINO_DOCS_DIR "${CMAKE_BINARY_DIR}/packaging/doc")
set(tessarino_docs)
function(tessarino_gzip_doc input output)
  add_custom_command(OUTPUT "${output}"
    COMMAND gzip -9n --stdout "${input}" > "${output}"
    DEPENDS "${input}"
    VERBATIM)
  set(tessarino_docs ${tessarino_docs} "${output}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND date -R -u -d "${TESSARINO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TESSARINO_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE date_result)
if(NOT date_result EQUAL 0)
  message(FATAL_ERROR "The release date ${TESSARINO_RELEASE_DATE} is not a date")
endif()

foreach(page tessarino tessarino-mkpuzzle tessarino-puzzle-maker)
  configure_file("${CMAKE_SOURCE_DIR}/packaging/man/${page}.6.in" "${TESSARINO_DOCS_DIR}/${page}.6" @ONLY)
  tessarino_gzip_doc("${TESSARINO_DOCS_DIR}/${page}.6" "${TESSARINO_DOCS_DIR}/${page}.6.gz")
endforeach()
add_custom_target(tessarino_docs ALL DEPENDS ${tessarino_docs})
# The launcher is the game's command under two names; so is its manual page.
file(CREATE_LINK tessarino.6.gz "${TESSARINO_DOCS_DIR}/tessarino-launcher.6.gz" SYMBOLIC)

install(FILES "${TESSARINO_DOCS_DIR}/tessarino.6.gz"
              "${TESSARINO_DOCS_DIR}/tessarino-launcher.6.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
if(TARGET tessarino-mkpuzzle)
  install(FILES "${TESSARINO_DOCS_DIR}/tessarino-mkpuzzle.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
endif()
if(TARGET tessarino-puzzle-maker)
  install(FILES "${TESSARINO_DOCS_DIR}/tessarino-puzzle-maker.6.gz"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
endif()
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" DESTINATION "${TESSARINO_INSTALL_DOCDIR}")
# The changelog is signed by the package's maintainer, known only when the
# package is made.
install(CODE "
  set(PROJECT_VERSION [==[${PROJECT_VERSION}]==])
  set(TESSARINO_RELEASE_DATE_RFC2822 [==[${TESSARINO_RELEASE_DATE_RFC2822}]==])
  set(TESSARINO_PACKAGE_MAINTAINER [==[${TESSARINO_PACKAGE_MAINTAINER}]==])
  set(TESSARINO_CHANGELOG_TEMPLATE [==[${CMAKE_SOURCE_DIR}/packaging/changelog.in]==])
  set(TESSARINO_CHANGELOG_DIR [==[${TESSARINO_DOCS_DIR}/install]==])
  set(TESSARINO_INSTALL_DOCDIR [==[${TESSARINO_INSTALL_DOCDIR}]==])")
install(SCRIPT "${CMAKE_SOURCE_DIR}/cmake/install_changelog.cmake")

set(CPACK_PACKAGE_NAME tessarino)
set(CPACK_PACKAGE_VENDOR "Tessarino developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_TESSARINO_PACKAGE_MAINTAINER "${TESSARINO_PACKAGE_MAINTAINER}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_SOURCE_DIR}/cmake/cpack_config.cmake")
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
# shared-library dependencies. Help and Puzzle download ask xdg-mime for the
# desktop's web browser; the game runs without it, and shows its help page
# itself.
# Qt's own texts (Yes, No, the file dialogs) in the game's languages come
# from qt6-translations-l10n; Chinese, Japanese and Korean need a font with
# their characters (Latin, Greek and Cyrillic are in DejaVu). In a Wayland
# session the game runs as a Wayland client through Qt's Wayland plugin
# (without it, Qt would fall back to XWayland where there is one).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, qt6-translations-l10n, qt6-wayland, fonts-dejavu-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
