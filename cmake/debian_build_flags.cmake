# Debian's hardening flags from dpkg-buildflags, for the package build: stack
# protector, fortified libc calls, format checks, read-only relocations bound
# at start-up (relro, now) and position-independent executables. Included
# right after project() through CMAKE_PROJECT_INCLUDE (the `package` preset).
#
# The optimisation level stays the build type's (-O3 for Release: the later
# flag wins) and -g is dropped, since the package strips its binaries anyway.
find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags REQUIRED)

# The value of one dpkg-buildflags variable, with every hardening feature on.
function(lirvano_dpkg_buildflag name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${name}
    # -ffile-prefix-map maps this directory to ".": no build path in the binaries.
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(REMOVE_ITEM flags -g)
  list(JOIN flags " " flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

lirvano_dpkg_buildflag(CPPFLAGS debian_cppflags)
lirvano_dpkg_buildflag(CXXFLAGS debian_cxxflags)
lirvano_dpkg_buildflag(LDFLAGS debian_ldflags)
# -fno-ident: no compiler banner in each object (.comment), which dh_strip
# would remove from the static library and CMake's strip does not.
string(APPEND CMAKE_CXX_FLAGS " ${debian_cppflags} ${debian_cxxflags} -fno-ident")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_ldflags}")
string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${debian_ldflags}")

# PIE whatever the compiler's default: -fPIE for the objects, -pie at the link.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
message(STATUS "Debian build flags: ${debian_cppflags} ${debian_cxxflags} | ${debian_ldflags}")
