# The words library for other programs, install component "Development":
#   include/lirvano/words.h                        the one public header
#   lib/liblirvano-words.a                          static, position-independent
#   lib/cmake/LirvanoWords/                         find_package(LirvanoWords CONFIG) -> Lirvano::words
#   lib/pkgconfig/lirvano-words.pc                  pkg-config --cflags --libs lirvano-words
# (lib is CMAKE_INSTALL_LIBDIR: lib/<multiarch> under /usr on Debian.) Both the
# CMake package and the .pc file find the rest relative to themselves, so the
# tree may be installed under any prefix or moved; but the Debian packages'
# .pc file names their prefix, /usr, plainly, so that pkg-config leaves out the
# compiler's own search paths (cmake/packaging.cmake hands the prefix over as
# LIRVANO_PACKAGE_PREFIX).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(words_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/LirvanoWords)

install(TARGETS lirvano_words EXPORT LirvanoWordsTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(FILES ${PROJECT_SOURCE_DIR}/words/include/lirvano/words.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lirvano COMPONENT Development)
install(EXPORT LirvanoWordsTargets NAMESPACE Lirvano:: DESTINATION ${words_cmake_dir} COMPONENT Development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/LirvanoWordsConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/LirvanoWordsConfig.cmake INSTALL_DESTINATION ${words_cmake_dir})
# The version in the name promises the interface: 1.x keeps what 1.0 offers.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/LirvanoWordsConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/LirvanoWordsConfig.cmake ${CMAKE_BINARY_DIR}/LirvanoWordsConfigVersion.cmake
        DESTINATION ${words_cmake_dir} COMPONENT Development)

# pkg-config's prefix as a path from the .pc file's own directory.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(LIRVANO_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(LIRVANO_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
  file(RELATIVE_PATH up /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" up "${up}")
  set(LIRVANO_PC_PREFIX "\${pcfiledir}/${up}")
  set(LIRVANO_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(LIRVANO_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(LIRVANO_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
# The number of languages, for the description: one LIRVANO_LANGUAGE line a row.
file(STRINGS ${PROJECT_SOURCE_DIR}/words/language_rows.h language_rows REGEX "^LIRVANO_LANGUAGE\\(")
list(LENGTH language_rows LIRVANO_LANGUAGE_COUNT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/words/language_rows.h)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lirvano-words.pc.in ${CMAKE_BINARY_DIR}/lirvano-words.pc @ONLY)
# A package's prefix in place of the relative one, written at install time:
# only then is it known whether cpack is installing for a package.
set(pc_file ${CMAKE_BINARY_DIR}/lirvano-words.pc)
set(pc_destination ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
string(CONFIGURE [[
set(pc_file "@pc_file@")
if(LIRVANO_PACKAGE_PREFIX)
  file(READ "${pc_file}" pc_text)
  string(REGEX REPLACE "^prefix=[^\n]*" "prefix=${LIRVANO_PACKAGE_PREFIX}" pc_text "${pc_text}")
  set(pc_file "@CMAKE_BINARY_DIR@/package/lirvano-words.pc")
  file(WRITE "${pc_file}" "${pc_text}")
endif()
if(IS_ABSOLUTE "@pc_destination@")
  set(pc_destination "@pc_destination@")
else()
  set(pc_destination "${CMAKE_INSTALL_PREFIX}/@pc_destination@")
endif()
file(INSTALL DESTINATION "${pc_destination}" TYPE FILE FILES "${pc_file}")
]] pc_install_code @ONLY)
install(CODE "${pc_install_code}" COMPONENT Development)
