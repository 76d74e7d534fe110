# `cpack -G DEB` in a build directory makes lirvano_<version>_<arch>.deb from
# the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lirvano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lirvano developers")
set(LIRVANO_PACKAGE_MAINTAINER "Lirvano developers <lirvano@lirvano.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${LIRVANO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "whole numbers written out in words in 23 languages")
# Lines as Debian shows them: under 80 columns, a blank line between paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Lirvano shows a range of whole numbers in digits and in words side by"
  "side, in one of 23 languages: Russian, German, English, French, Greek,"
  "Japanese, Latin, Esperanto, Klingon and more. It carries its own fonts"
  "for the Cyrillic, Greek, Japanese and Central European rows."
  ""
  "The command-line tool lirvano-words prints the same words for scripts.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries' packages come from dpkg-shlibdeps. It cannot see what
# the program loads by name at run time, which is listed here by hand:
# - the fonts: the window asks for Verdana and is given DejaVu Sans instead;
# - the X11 platform plugin, libqxcb.so, without which QApplication cannot
#   start. Debian 12 ships it inside libqt6gui6, which dpkg-shlibdeps already
#   lists (qt6-qpa-plugins holds only the VNC plugin); the package that holds
#   it on the build machine is asked of dpkg and added if it is another one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")

# The Debian package holding a file, or "".
function(lirvano_owning_package file out)
  set(${out} "" PARENT_SCOPE)
  find_program(DPKG_QUERY_EXECUTABLE dpkg-query)
  if(NOT DPKG_QUERY_EXECUTABLE OR NOT EXISTS "${file}")
    return()
  endif()
  execute_process(COMMAND ${DPKG_QUERY_EXECUTABLE} --search ${file}
                  OUTPUT_VARIABLE owner RESULT_VARIABLE code ERROR_QUIET)
  if(code EQUAL 0 AND owner MATCHES "^([^:, ]+)")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()
get_target_property(qt_gui_library Qt6::Gui LOCATION)
lirvano_owning_package("${qt_gui_library}" qt_gui_package)
lirvano_owning_package("${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so" xcb_plugin_package)
if(xcb_plugin_package AND NOT xcb_plugin_package STREQUAL qt_gui_package)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${xcb_plugin_package}")
endif()

include(CPack)
