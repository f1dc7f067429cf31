# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream description of the game, made from
# packaging/tessarino.metainfo.xml.in with the project's version and release
# date. Its web part (home page and screenshots) needs addresses on the web,
# which only a distributor or a future home of the project can give; without
# them the description leaves that part out rather than name a page that
# does not exist.
#
# Also runs as a script, for the tests:
#   cmake -DOUTPUT=FILE [-DHOMEPAGE_URL=...] [-DSCREENSHOTS_URL=...] -P metainfo.cmake
# with TESSARINO_APP_ID, PROJECT_VERSION and TESSARINO_RELEASE_DATE given too.

set(TESSARINO_METAINFO_TEMPLATE "${CMAKE_CURRENT_LIST_DIR}/../packaging/tessarino.metainfo.xml.in")

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
else()
  set(TESSARINO_HOMEPAGE_URL "" CACHE STRING
      "Web address of the game's home page, for software centres (none when empty)")
  set(TESSARINO_SCREENSHOTS_URL "" CACHE STRING
      "Web address of the folder that publishes docs/screenshot-*.png, for software centres (none when empty)")
endif()

function(tessarino_xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# tessarino_write_metainfo(OUTPUT [HOMEPAGE url] [SCREENSHOTS url])
function(tessarino_write_metainfo output)
  cmake_parse_arguments(PARSE_ARGV 1 opt "" "HOMEPAGE;SCREENSHOTS" "")
  set(web "")
  if(opt_HOMEPAGE)
    tessarino_xml_escape("${opt_HOMEPAGE}" homepage)
    string(APPEND web "  <url type=\"homepage\">${homepage}</url>\n")
  endif()
  if(opt_SCREENSHOTS)
    string(REGEX REPLACE "/+$" "" base "${opt_SCREENSHOTS}")
    tessarino_xml_escape("${base}" base)
    string(APPEND web "  <screenshots>\n")
    foreach(shot
        "start|default|The default puzzle at the start"
        "play||A game in play: the round marker shows the selected piece"
        "completed||The completed puzzle")
      string(REPLACE "|" ";" shot "${shot}")
      list(GET shot 0 name)
      list(GET shot 1 type)
      list(GET shot 2 caption)
      if(type)
        string(APPEND web "    <screenshot type=\"${type}\">\n")
      else()
        string(APPEND web "    <screenshot>\n")
      endif()
      string(APPEND web "      <caption>${caption}</caption>\n"
                        "      <image>${base}/screenshot-${name}.png</image>\n"
                        "    </screenshot>\n")
    endforeach()
    string(APPEND web "  </screenshots>\n")
  endif()
  set(TESSARINO_METAINFO_WEB "${web}")
  configure_file("${TESSARINO_METAINFO_TEMPLATE}" "${output}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  tessarino_write_metainfo("${OUTPUT}" HOMEPAGE "${HOMEPAGE_URL}" SCREENSHOTS "${SCREENSHOTS_URL}")
endif()
