# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time (and so when CPack makes the package): writes the
# changelog with the maintainer of this install and installs it compressed.
# Expects PROJECT_VERSION, TESSARINO_RELEASE_DATE_RFC2822,
# TESSARINO_PACKAGE_MAINTAINER, TESSARINO_CHANGELOG_TEMPLATE,
# TESSARINO_CHANGELOG_DIR and TESSARINO_INSTALL_DOCDIR.
include("${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake")
tessarino_package_maintainer(maintainer)
# Installs may run side by side (the tests do), each with its own maintainer.
string(RANDOM LENGTH 12 run)
set(dir "${TESSARINO_CHANGELOG_DIR}/${run}")
block(SCOPE_FOR VARIABLES)
  set(TESSARINO_PACKAGE_MAINTAINER "${maintainer}")
  configure_file("${TESSARINO_CHANGELOG_TEMPLATE}" "${dir}/changelog" @ONLY)
endblock()
# gzip -9n: the same bytes on every build, no file name or time inside.
execute_process(COMMAND gzip -9n --stdout "${dir}/changelog"
                OUTPUT_FILE "${dir}/changelog.gz"
                RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${dir}/changelog")
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TESSARINO_INSTALL_DOCDIR}" TYPE FILE
     FILES "${dir}/changelog.gz")
file(REMOVE_RECURSE "${dir}")
