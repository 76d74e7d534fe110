# What `cmake --install` puts where: the two programs, the desktop entry, the
# icon in every size, the AppStream metainfo, the manual pages and the licences.
# The Debian package (packaging.cmake) is made from the same rules. The words
# library's rules are in words_install.cmake, the Python module's in
# python/CMakeLists.txt (install component Python, package python3-lirvano).
include(GNUInstallDirs)

# One reverse-DNS id names the desktop entry, the metainfo and the icon, so
# software centres and docks can match them to each other.
set(LIRVANO_APP_ID io.github.lirvano.Lirvano)
set(LIRVANO_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS lirvano-words RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where bash-completion loads a command's completion when it is first completed.
install(FILES ${PROJECT_SOURCE_DIR}/data/bash-completion/lirvano-words
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The window and what only it needs (a LIRVANO_WORDS_ONLY build has no window).
if(NOT LIRVANO_WORDS_ONLY)
install(TARGETS lirvano RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${LIRVANO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${LIRVANO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${LIRVANO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS LIRVANO_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${size}/${LIRVANO_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
endif()

# Manual pages and the changelog are installed gzipped, as Debian wants them,
# where gzip exists (-n: no name or time stamp, so builds give the same bytes).
find_program(GZIP_EXECUTABLE gzip)
# Installs FILE into DESTINATION, compressed if gzip was found.
function(lirvano_install_compressed file destination)
  if(NOT GZIP_EXECUTABLE)
    install(FILES ${file} DESTINATION ${destination})
    return()
  endif()
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_BINARY_DIR}/compressed/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
    COMMAND ${GZIP_EXECUTABLE} -9 -n -f ${copy}
    DEPENDS ${file}
    COMMENT "Compressing ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER ${name} target)
  add_custom_target(lirvano_compress_${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()
if(NOT LIRVANO_WORDS_ONLY)
  lirvano_install_compressed(${PROJECT_SOURCE_DIR}/docs/lirvano.1 ${CMAKE_INSTALL_MANDIR}/man1)
endif()
lirvano_install_compressed(${PROJECT_SOURCE_DIR}/docs/lirvano-words.1 ${CMAKE_INSTALL_MANDIR}/man1)

# Debian looks for the licences and the changes in share/doc/<package>.
set(package_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/lirvano)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION ${package_doc_dir})
lirvano_install_compressed(${PROJECT_SOURCE_DIR}/data/changelog ${package_doc_dir})

# The Debian packages are made by a full build (packaging looks at Qt).
if(NOT LIRVANO_WORDS_ONLY)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
endif()
