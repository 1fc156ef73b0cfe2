# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: `cpack -G DEB` in a Release build gives
# tarvendoquil_<version>_<architecture>.deb holding what `cmake --install` puts
# in place, its library dependencies found by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvendoquil)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarvendoquil developers")
set(CPACK_PACKAGE_CONTACT "Tarvendoquil developers <tarvendoquil@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mixer panel for the Creative SB Live! 5.1")
# The long description, in lines as dpkg shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "One fixed-size window with the mixer of a Creative SB Live! 5.1: volume"
    "sliders for Master, CD, AUX and the wave outputs (front, centre, rear, LFE),"
    "left and right switches, link boxes that move a stereo pair together, the"
    "codec's 3D effect and its depth, Save and Load of the whole panel in the"
    "user's profile, and the driver and card information."
    "Without a sound card it drives a built-in simulated SB Live! 5.1.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARVENDOQUIL_HOMEPAGE})
# The window's faces: DejaVu Sans and DejaVu Serif, the italic ones among the
# extra faces; Qt's Wayland platform plugin, without which the panel cannot open
# its window in a Wayland session; Qt's own translations, which give the
# standard buttons the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra, qt6-wayland, qt6-translations-l10n")

# The package's documents, where Debian looks for them: the machine-readable
# copyright, and the changelog compressed with -9n so that it is the same from
# build to build.
set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/tarvendoquil)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT changelog.gz
    COMMAND ${GZIP} -9n -c ${TARVENDOQUIL_CHANGELOG} > changelog.gz
    DEPENDS ${TARVENDOQUIL_CHANGELOG})
add_custom_target(tarvendoquil_changelog ALL DEPENDS changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${doc_folder})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/copyright DESTINATION ${doc_folder})
# Lintian's false alarms on this package, each with its reason, where lintian looks for them.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/tarvendoquil.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarvendoquil)

include(CPack)
