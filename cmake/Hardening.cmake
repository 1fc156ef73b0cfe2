# SPDX-License-Identifier: GPL-2.0-or-later
# Release builds are hardened as Debian builds its packages: with the flags that
# dpkg-buildflags gives (every hardening feature on, unless the caller's
# DEB_BUILD_MAINT_OPTIONS says otherwise), or with Debian's defaults where there
# is no dpkg-buildflags. Its optimisation and debugging flags are left out: the
# build type chooses those. These are defaults only: a build given flags of its
# own (TARVENDOQUIL_GIVEN_FLAGS) uses those alone.
if(TARVENDOQUIL_GIVEN_FLAGS)
    return()
endif()
set(hardening_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
set(hardening_link -Wl,-z,relro -Wl,-z,now)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
        set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
    else()
        set(maint_options hardening=+all)
    endif()
    # Run in the source folder, so that its -ffile-prefix-map keeps that path out of the binary.
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maint_options} ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags_${kind} UNIX_COMMAND "${flags}")
        list(FILTER flags_${kind} EXCLUDE REGEX "^-(O|g)")
    endforeach()
    set(hardening_compile ${flags_CPPFLAGS} ${flags_CXXFLAGS})
    set(hardening_link ${flags_LDFLAGS})
endif()
add_compile_options("$<$<CONFIG:Release>:${hardening_compile}>")
add_link_options("$<$<CONFIG:Release>:${hardening_link}>")
