# SPDX-License-Identifier: GPL-2.0-or-later
# The changelog in the sources, in Debian's format, newest entry first. Its
# latest entry must be for the version that project() gives: a new version needs
# its entry. The entry's day is the release date that the manual page and the
# AppStream entry carry (TARVENDOQUIL_RELEASE_DATE, as YYYY-MM-DD).
set(TARVENDOQUIL_CHANGELOG ${PROJECT_SOURCE_DIR}/changelog)
file(STRINGS ${TARVENDOQUIL_CHANGELOG} changelog_heads REGEX "^tarvendoquil \\(")
file(STRINGS ${TARVENDOQUIL_CHANGELOG} changelog_trailers REGEX "^ -- ")
list(GET changelog_heads 0 latest_head)
list(GET changelog_trailers 0 latest_trailer)
if(NOT latest_head MATCHES "^tarvendoquil \\(([^)]+)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "changelog: the latest entry is \"${latest_head}\", not one for version ${PROJECT_VERSION}: "
        "add the new version's entry at the top")
endif()
if(NOT latest_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "changelog: no date in \"${latest_trailer}\"")
endif()
set(day ${CMAKE_MATCH_1})
set(month_name ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month)
math(EXPR month "${month} + 1")
if(month EQUAL 0)
    message(FATAL_ERROR "changelog: no month \"${month_name}\" in \"${latest_trailer}\"")
endif()
string(REGEX REPLACE "^(.)$" "0\\1" month ${month})
string(REGEX REPLACE "^(.)$" "0\\1" day ${day})
set(TARVENDOQUIL_RELEASE_DATE ${year}-${month}-${day})
