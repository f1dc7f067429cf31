# SPDX-License-Identifier: GPL-3.0-or-later
# Who maintains the Debian package: whoever builds it. Debian's tools name that
# person through DEBFULLNAME and DEBEMAIL (DEBEMAIL may hold the whole
# "Name <address>"); a configured TESSARINO_PACKAGE_MAINTAINER comes first.
# Without either, the account that builds is named with its address on this
# machine, as dch does; lintian rejects such an address for a package that is
# to be shared, so a packager sets DEBFULLNAME and DEBEMAIL.
# Read when the package is made, not when the build is configured, so one build
# folder serves any packager.

function(tessarino_package_maintainer out)
  if(TESSARINO_PACKAGE_MAINTAINER)
    set(${out} "${TESSARINO_PACKAGE_MAINTAINER}" PARENT_SCOPE)
    return()
  endif()
  set(email "$ENV{DEBEMAIL}")
  set(name "$ENV{DEBFULLNAME}")
  if(email MATCHES "^(.*[^ ]) *<(.+)>$")
    if(NOT name)
      set(name "${CMAKE_MATCH_1}")
    endif()
    set(email "${CMAKE_MATCH_2}")
  endif()
  execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT email)
    cmake_host_system_information(RESULT host QUERY FQDN)
    set(email "${user}@${host}")
  endif()
  if(NOT name)
    execute_process(COMMAND getent passwd "${user}" OUTPUT_VARIABLE entry OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE ":" ";" entry "${entry}")
    list(LENGTH entry fields)
    if(fields GREATER 4)
      list(GET entry 4 gecos)
      string(REGEX REPLACE ",.*" "" name "${gecos}")
    endif()
    if(NOT name)
      set(name "${user}")
    endif()
  endif()
  set(${out} "${name} <${email}>" PARENT_SCOPE)
endfunction()
