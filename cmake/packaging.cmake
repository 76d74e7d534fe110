# `cpack --preset package` (or `cpack -G DEB` in any build directory) makes one
# Debian package per install component, <name>_<version>_<arch>.deb:
# - lirvano: the window, lirvano-words, the desktop files, the manual pages
#   (the install rules that name no component: "Unspecified");
# - liblirvano-words-dev: the words library for other programs (its header,
#   static library, CMake package and pkg-config files: "Development"), made
#   only where the build installs that component;
# - python3-lirvano: the Python module (python/, "Python"), made where it is
#   built (LIRVANO_PYTHON).
# The `package` preset builds with Debian's hardening flags
# (debian_build_flags.cmake) and installs under /usr. The library's pkg-config
# file names the packages' prefix plainly, whichever tree they come from
# (cmake/words_install.cmake); its CMake files find it relative to themselves.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME lirvano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lirvano developers")
set(LIRVANO_PACKAGE_MAINTAINER "Lirvano developers <lirvano@lirvano.invalid>"
    CACHE STRING "Maintainer field of the Debian packages")
set(CPACK_PACKAGE_CONTACT "${LIRVANO_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_CUSTOM_INSTALL_VARIABLES "LIRVANO_PACKAGE_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Both come from one source, whose changelog both carry.
set(CPACK_DEBIAN_PACKAGE_SOURCE lirvano)

get_cmake_property(lirvano_install_components COMPONENTS)
foreach(component IN LISTS lirvano_install_components)
  if(NOT component MATCHES "^(Unspecified|Development|Python)$")
    message(FATAL_ERROR "install component ${component} belongs to no Debian package (cmake/packaging.cmake)")
  endif()
endforeach()
set(CPACK_COMPONENTS_ALL ${lirvano_install_components})

# Each package's description: a summary line, then paragraphs as Debian shows
# them (under 80 columns, a blank line between paragraphs). No
# CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put it above both.

# --- lirvano --------------------------------------------------------------------
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME lirvano)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_SECTION education)
string(JOIN "\n" CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION
  "whole numbers written out in words in 23 languages"
  "Lirvano shows a range of whole numbers in digits and in words side by"
  "side, in one of 23 languages: Russian, German, English, French, Greek,"
  "Japanese, Latin, Esperanto, Klingon and more. It carries its own fonts"
  "for the Cyrillic, Greek, Japanese and Central European rows."
  ""
  "The window speaks Russian, and English on an English desktop."
  ""
  "The command-line tool lirvano-words prints the same words for scripts.")
# The shared libraries' packages come from dpkg-shlibdeps. It cannot see what
# the program loads by name at run time, which is listed here by hand:
# - the fonts: the window asks for Verdana and is given DejaVu Sans instead;
# - the X11 platform plugin, libqxcb.so, without which QApplication cannot
#   start. Debian 12 ships it inside libqt6gui6, which dpkg-shlibdeps already
#   lists (qt6-qpa-plugins holds only the VNC plugin); the package that holds
#   it on the build machine is asked of dpkg and added if it is another one.
# Qt's own translations (edit-box menus, dialog buttons in the window's
# language) are recommended: without them those texts stay in English.
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_RECOMMENDS "qt6-translations-l10n")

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
  string(APPEND CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS ", ${xcb_plugin_package}")
endif()

# Debian wants the licence and the changes in every package's own doc
# directory. Only the package gets them (EXCLUDE_FROM_ALL): a plain
# `cmake --install` has /usr/share/doc/lirvano already.
function(install_package_docs package component copyright)
  set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
  install(FILES ${copyright} RENAME copyright DESTINATION ${doc_dir} COMPONENT ${component} EXCLUDE_FROM_ALL)
  if(GZIP_EXECUTABLE)  # install.cmake has compressed it for lirvano
    install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz
            DESTINATION ${doc_dir} COMPONENT ${component} EXCLUDE_FROM_ALL)
  else()
    install(FILES ${PROJECT_SOURCE_DIR}/data/changelog DESTINATION ${doc_dir} COMPONENT ${component} EXCLUDE_FROM_ALL)
  endif()
endfunction()

# --- liblirvano-words-dev -------------------------------------------------------
if("Development" IN_LIST lirvano_install_components)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME liblirvano-words-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  # A static library and a header: nothing to run, nothing to depend on.
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "")
  string(JOIN "\n" CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "whole numbers written out in words in 23 languages - development files"
    "The words library of Lirvano spells whole numbers from 1 to 999,999,999"
    "in words, as UTF-8, in 23 languages: Russian, German, English, French,"
    "Greek, Japanese, Latin, Esperanto, Klingon and more. It is plain C++17"
    "and needs nothing else."
    ""
    "This package holds its header <lirvano/words.h>, the static library,"
    "and the files that let CMake (find_package(LirvanoWords)) and pkg-config"
    "(lirvano-words) find them.")

  install_package_docs(liblirvano-words-dev Development ${PROJECT_SOURCE_DIR}/data/liblirvano-words-dev.copyright)
endif()

# --- python3-lirvano ------------------------------------------------------------
if("Python" IN_LIST lirvano_install_components)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-lirvano)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The C and C++ libraries from dpkg-shlibdeps; the interpreter as Debian's
  # python3:Depends gives it for an extension built for one Python version
  # (its file name carries that version's ABI tag).
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SHLIBDEPS ON)
  math(EXPR python_next_minor "${Python3_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}~), python3 (<< ${Python3_VERSION_MAJOR}.${python_next_minor})")
  string(JOIN "\n" CPACK_DEBIAN_PYTHON_DESCRIPTION
    "whole numbers written out in words in 23 languages - Python 3 module"
    "The Python module lirvano spells whole numbers from 1 to 999,999,999 in"
    "words in 23 languages: Russian, German, English, French, Greek, Japanese,"
    "Latin, Esperanto, Klingon and more. It has Lirvano's words library built"
    "in and needs nothing else."
    ""
    "lirvano.spell() gives the words of one number, lirvano.spell_range()"
    "those of a whole range at once, lirvano.iter_spell_range() those of a"
    "range of any length a few at a time, and lirvano.spell_many() those of"
    "any numbers, a numpy array too. The module carries a type stub for"
    "editors and type checkers, and its metadata for pip.")

  install_package_docs(python3-lirvano Python ${PROJECT_SOURCE_DIR}/python/copyright)
endif()

include(CPack)
