# The words library for other programs, install component "Development":
#   include/lirvano/words.h                        the one public header
#   lib/liblirvano-words.a                          static, position-independent
#   lib/cmake/LirvanoWords/                         find_package(LirvanoWords CONFIG) -> Lirvano::words
#   lib/pkgconfig/lirvano-words.pc                  pkg-config --cflags --libs lirvano-words
# (lib is CMAKE_INSTALL_LIBDIR: lib/<multiarch> under /usr on Debian.) Both the
# CMake package and the .pc file find the rest relative to themselves, so the
# tree may be installed under any prefix or moved.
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
configure_file(${CMAKE_CURRENT_LIST_DIR}/lirvano-words.pc.in ${CMAKE_BINARY_DIR}/lirvano-words.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/lirvano-words.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
