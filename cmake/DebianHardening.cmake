# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# Debian's hardening flags, the ones every program of the distribution is built with:
# `dpkg-buildflags` with DEB_BUILD_MAINT_OPTIONS=hardening=+all gives fortified C library calls
# (_FORTIFY_SOURCE), the strong stack protector, format string checks and full RELRO
# (-z relro -z now); PIE is the compiler's default there and is asked for here as well. Debian
# 12's dpkg predates the two flags later versions add, stack clash and control-flow protection,
# so those are added when dpkg-buildflags leaves them out and the compiler knows them.
#
# This is for developer builds. The Debian package (debian/rules) switches it off and takes
# every flag from dh, its one source of them.
#
# The optimisation and debug flags stay the build type's own (dpkg-buildflags wants -g -O2), so
# a Release build keeps its -O3 and its benchmark figures stay comparable. -ffile-prefix-map is
# left out of a developer build, so a debugger finds the sources by their absolute paths; the
# package needs it, to be reproducible: without it the build folder ends up in the debug
# information, and through the build id in the stripped program too. Fortify needs an optimising build: a Debug build gets
# everything else. Without dpkg-buildflags (package dpkg-dev) the build goes on without the
# flags and says so.
#
# Beyond Debian's flags, the OpenSSF's Compiler Options Hardening Guide for C and C++ asks for the
# standard library's bounds checks (-D_GLIBCXX_ASSERTIONS, in every build type), fortify at level
# 3, which also checks sizes known only as the program runs (GCC 12 and glibc 2.34 on), trailing
# arrays bounded unless declared without a size (-fstrict-flex-arrays=3, GCC 13 on) and shared
# objects that refuse dlopen (-z nodlopen). They are added where the compiler and linker take
# them; WHIRLOMAT_GUIDE_HARDENING=OFF leaves them out, for the benchmark of what they cost.
option(WHIRLOMAT_DEBIAN_HARDENING
    "Build with Debian's hardening flags when dpkg-buildflags is there" ON)
option(WHIRLOMAT_GUIDE_HARDENING
    "Add the OpenSSF guide's hardening options to Debian's, where the tools take them" ON)
# Whether the flags were applied: the package test checks them only then.
set(WHIRLOMAT_HARDENED OFF)
if(NOT WHIRLOMAT_DEBIAN_HARDENING)
    return()
endif()
# Fortify and ASan do not mix: ASan intercepts the plain C library calls, not their fortified
# __*_chk forms, so it could miss an error there.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    message(STATUS "Debian hardening: off in a sanitizer build (fortify and ASan do not mix)")
    return()
endif()
find_program(WHIRLOMAT_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT WHIRLOMAT_DPKG_BUILDFLAGS)
    message(STATUS "Debian hardening: off, dpkg-buildflags is missing (Debian package dpkg-dev)")
    return()
endif()

function(whirlomat_dpkg_buildflags variable result)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${WHIRLOMAT_DPKG_BUILDFLAGS} --get ${variable}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

whirlomat_dpkg_buildflags(CPPFLAGS cppflags)
whirlomat_dpkg_buildflags(CXXFLAGS cxxflags)
whirlomat_dpkg_buildflags(LDFLAGS ldflags)

set(compile_flags)
foreach(flag IN LISTS cxxflags)
    if(NOT flag MATCHES "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
        list(APPEND compile_flags ${flag})
    endif()
endforeach()
include(CheckCXXCompilerFlag)
set(added_flags -fstack-clash-protection -fcf-protection)
if(WHIRLOMAT_GUIDE_HARDENING)
    list(APPEND added_flags -fstrict-flex-arrays=3)
endif()
foreach(flag IN LISTS added_flags)
    string(MAKE_C_IDENTIFIER "WHIRLOMAT_HAS${flag}" known)
    check_cxx_compiler_flag(${flag} ${known})
    if(${known} AND NOT flag IN_LIST compile_flags)
        list(APPEND compile_flags ${flag})
    endif()
endforeach()
set(shown ${compile_flags})
if(WHIRLOMAT_GUIDE_HARDENING)
    list(TRANSFORM cppflags REPLACE "^-D_FORTIFY_SOURCE=.*" "-D_FORTIFY_SOURCE=3")
    list(APPEND cppflags -D_GLIBCXX_ASSERTIONS)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -Wl,-z,nodlopen WHIRLOMAT_HAS_NODLOPEN)
    if(WHIRLOMAT_HAS_NODLOPEN)
        list(APPEND ldflags -Wl,-z,nodlopen)
    endif()
endif()
foreach(flag IN LISTS cppflags)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
        list(APPEND compile_flags "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>")
        list(APPEND shown "${flag} (not in Debug)")
    else()
        list(APPEND compile_flags ${flag})
        list(APPEND shown ${flag})
    endif()
endforeach()

add_compile_options(${compile_flags})
add_link_options(${ldflags})
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

list(JOIN shown " " shown)
list(JOIN ldflags " " linked)
message(STATUS "Debian hardening: ${shown}; linked with ${linked} -pie")
set(WHIRLOMAT_HARDENED ON)
