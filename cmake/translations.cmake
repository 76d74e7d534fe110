# The window's translations (Qt Linguist .ts files), compiled into the program.
#
# Debian 12 ships lupdate and lrelease in qt6-l10n-tools, but Qt's CMake
# functions for them (Qt6LinguistTools) in qt6-tools-dev, which brings Qt
# Designer and libclang along; the two commands are all we need, so they are
# called directly. Qt's own bin directory comes first: /usr/bin may hold Qt 5's.
find_program(LIRVANO_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
             DOC "Qt's lrelease (Debian: qt6-l10n-tools)" REQUIRED)
find_program(LIRVANO_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
             DOC "Qt's lupdate (Debian: qt6-l10n-tools)" REQUIRED)

# lupdate's options for our files: the window is written in Russian, and no
# line numbers, so that the .ts files change only when a text does. The
# language captions are marked where the library keeps them.
set(LIRVANO_LUPDATE_OPTIONS -locations none -source-language ru -tr-function-alias QT_TRANSLATE_NOOP+=LIRVANO_CAPTION
    CACHE INTERNAL "lupdate's options, for update_translations and the tests")
# Where the window's texts are: its own sources and the library's captions.
set(LIRVANO_TRANSLATED_SOURCES ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/words/language_rows.h
    CACHE INTERNAL "where the window's texts are")

# lirvano_add_translations(TARGET TS_FILE...)
# Compiles each .ts file (relative to this source directory) into a .qm file and
# builds it into TARGET's resources as :/i18n/<name>.qm. The target
# update_translations refreshes the .ts files from LIRVANO_TRANSLATED_SOURCES.
function(lirvano_add_translations target)
  set(qm_files)
  set(ts_paths)
  foreach(ts IN LISTS ARGN)
    get_filename_component(name ${ts} NAME_WE)
    set(ts_path ${CMAKE_CURRENT_SOURCE_DIR}/${ts})
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/${name}.qm)
    add_custom_command(
      OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/translations
      COMMAND ${LIRVANO_LRELEASE} -silent ${ts_path} -qm ${qm}
      DEPENDS ${ts_path}
      COMMENT "Compiling the translation ${name}"
      VERBATIM)
    set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS ${name}.qm)
    list(APPEND qm_files ${qm})
    list(APPEND ts_paths ${ts_path})
  endforeach()
  qt_add_resources(${target} translations PREFIX /i18n FILES ${qm_files})

  # New texts come in as unfinished entries to translate in Linguist.
  add_custom_target(update_translations
    COMMAND ${LIRVANO_LUPDATE} ${LIRVANO_LUPDATE_OPTIONS} ${LIRVANO_TRANSLATED_SOURCES} -ts ${ts_paths}
    COMMENT "Updating the translations"
    VERBATIM)
endfunction()
