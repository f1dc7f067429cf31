# SPDX-License-Identifier: GPL-3.0-or-later
# CPack reads this when it makes a package, so the maintainer is the person
# packing now (see maintainer.cmake), the same one the changelog names.
set(TESSARINO_PACKAGE_MAINTAINER "${CPACK_TESSARINO_PACKAGE_MAINTAINER}")
include("${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake")
tessarino_package_maintainer(CPACK_DEBIAN_PACKAGE_MAINTAINER)
set(CPACK_PACKAGE_CONTACT "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
message(STATUS "Maintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
