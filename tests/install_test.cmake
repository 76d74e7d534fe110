# Installs the build as a package would and checks what lands where.
#   cmake -DMODE=tree|desktop|deb|lintian -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DVERSION=...
#         [-DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -DCPACK=... -DDPKG_DEB=...] -P install_test.cmake
# tree:    `cmake --install` into a DESTDIR holds every file, the installed tool
#          runs, and the manual page lists every language row of the program.
# desktop: the installed desktop entry and metainfo pass Debian's validators
#          and point at each other, at the program and at the icon.
# deb:     `cpack -G DEB` makes the packages: lirvano, whose Depends name the Qt,
#          C and C++ libraries and the font, and which holds the same files
#          under /usr, and liblirvano-words-dev where the library is installed.
# lintian: the `package` preset's build in a tree of its own, its packages, and
#          lintian on them: no error, no warning, no hardening tag. Prints
#          "lintian is not installed: skipped" without it.
cmake_minimum_required(VERSION 3.25)

set(app_id io.github.lirvano.Lirvano)
set(expected_files
  usr/bin/lirvano
  usr/bin/lirvano-words
  usr/share/applications/${app_id}.desktop
  usr/share/metainfo/${app_id}.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/${app_id}.svg
  usr/share/man/man1/lirvano.1.gz
  usr/share/man/man1/lirvano-words.1.gz
  usr/share/bash-completion/completions/lirvano-words
  usr/share/doc/lirvano/copyright
  usr/share/doc/lirvano/changelog.gz)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected_files usr/share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/run_command.cmake)

# Installs with prefix /usr into WORK_DIR/root and sets `root`.
function(install_tree)
  set(root ${WORK_DIR}/root)
  file(REMOVE_RECURSE ${root})
  set(ENV{DESTDIR} ${root})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
  unset(ENV{DESTDIR})
  set(root ${root} PARENT_SCOPE)
endfunction()

# The value of KEY in a desktop entry's text.
function(desktop_value text key out)
  if(NOT text MATCHES "\n${key}=([^\n]*)")
    message(FATAL_ERROR "the desktop entry has no ${key}=")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The packages that cpack made in DIR, each checked: a known name, VERSION, its
# licence and changes in its doc directory, nothing under /usr/local, no file
# that another package also holds. Sets `packages` and `program_package`
# (lirvano's .deb).
function(check_packages dir)
  file(GLOB debs ${dir}/*.deb)
  set(program "")
  set(seen "")
  foreach(deb IN LISTS debs)
    run(${DPKG_DEB} -f ${deb} Package Version)
    if(NOT out MATCHES "Package: ([^\n]+)\nVersion: ([^\n]+)")
      message(FATAL_ERROR "${deb}: no Package or Version:\n${out}")
    endif()
    set(name ${CMAKE_MATCH_1})
    if(NOT CMAKE_MATCH_2 STREQUAL VERSION)
      message(FATAL_ERROR "${name} has version ${CMAKE_MATCH_2}, not ${VERSION}")
    endif()
    if(name STREQUAL "lirvano")
      set(program ${deb})
    elseif(NOT name STREQUAL "liblirvano-words-dev")
      message(FATAL_ERROR "cpack made an unexpected package ${name}")
    endif()
    run(${DPKG_DEB} -c ${deb})
    string(REGEX MATCHALL " \\./[^\n]*[^/\n]\n" files "${out}")
    list(TRANSFORM files REPLACE "^ \\./(.*)\n$" "\\1")
    foreach(needed usr/share/doc/${name}/copyright usr/share/doc/${name}/changelog.gz)
      if(NOT needed IN_LIST files)
        message(FATAL_ERROR "${name} lacks /${needed}")
      endif()
    endforeach()
    foreach(file IN LISTS files)
      if(file MATCHES "^usr/local/")
        message(FATAL_ERROR "${name} installs into /usr/local: /${file}")
      endif()
      if(file IN_LIST seen)
        message(FATAL_ERROR "/${file} is in two packages")
      endif()
    endforeach()
    list(APPEND seen ${files})
  endforeach()
  if(NOT program)
    message(FATAL_ERROR "cpack made no lirvano package: ${debs}")
  endif()
  set(packages ${debs} PARENT_SCOPE)
  set(program_package ${program} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

if(MODE STREQUAL "tree")
  install_tree()
  file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  # The words library (install component Development; words_package_installed builds
  # a program against it): header, static library, .pc file, and the CMake package's
  # Config, ConfigVersion, Targets and Targets-<configuration> files.
  set(library_files ${installed})
  list(FILTER library_files INCLUDE REGEX
       "^usr/(include/lirvano/words\\.h|lib/([^/]+/)?(liblirvano-words\\.a|pkgconfig/lirvano-words\\.pc|cmake/LirvanoWords/LirvanoWords[A-Za-z-]*\\.cmake))$")
  list(LENGTH library_files count)
  if(NOT count EQUAL 7)
    message(FATAL_ERROR "the words library's files are not all installed: ${library_files}")
  endif()
  list(REMOVE_ITEM installed ${library_files})
  list(SORT installed)
  set(wanted ${expected_files})
  list(SORT wanted)
  if(NOT installed STREQUAL wanted)
    set(missing ${wanted})
    list(REMOVE_ITEM missing ${installed})
    set(unexpected ${installed})
    list(REMOVE_ITEM unexpected ${wanted})
    message(FATAL_ERROR "missing from the install tree: ${missing}\nnot expected there: ${unexpected}")
  endif()
  foreach(program lirvano lirvano-words)
    execute_process(COMMAND test -x ${root}/usr/bin/${program} RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "usr/bin/${program} is not executable")
    endif()
  endforeach()
  run(${root}/usr/bin/lirvano-words ru 1000)
  if(NOT out STREQUAL "1000\tодна тысяча\n")
    message(FATAL_ERROR "the installed lirvano-words printed [${out}]")
  endif()
  foreach(size 16 32 48 64 128 256)
    file(READ ${root}/usr/share/icons/hicolor/${size}x${size}/apps/${app_id}.png header LIMIT 24 HEX)
    # PNG signature, IHDR, then width and height as 32-bit big-endian numbers.
    math(EXPR expected_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${expected_size}" 2 -1 hex)
    string(LENGTH "${hex}" length)
    math(EXPR padding "8 - ${length}")
    string(REPEAT "0" ${padding} zeros)
    set(dimension "${zeros}${hex}")
    if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452${dimension}${dimension}")
      message(FATAL_ERROR "the ${size}x${size} icon is not a ${size}x${size} PNG: ${header}")
    endif()
  endforeach()

  # The manual page as man shows it: no groff warning on a UTF-8 terminal nor
  # on an ASCII one (every letter beyond ASCII has its fallback there), and a
  # line in its table for every language the installed tool lists.
  run(gzip -dc ${root}/usr/share/man/man1/lirvano-words.1.gz)
  set(manual "${out}")
  if(NOT manual MATCHES "\n\\.SH NAME\nlirvano\\\\-words \\\\- ")
    message(FATAL_ERROR "the manual page has no NAME line for lirvano-words")
  endif()
  file(WRITE ${WORK_DIR}/lirvano-words.1 "${manual}")
  foreach(device ascii utf8)
    run(groff -man -T${device} -ww -P-cbou ${WORK_DIR}/lirvano-words.1)
    if(NOT err STREQUAL "")
      message(FATAL_ERROR "groff -T${device} warns on the manual page:\n${err}")
    endif()
  endforeach()
  string(REGEX REPLACE " +" " " page "${out}")  # the table's columns are blanks apart
  run(${root}/usr/bin/lirvano-words --list)
  string(REGEX MATCHALL "[^\n]+" languages "${out}")
  list(LENGTH languages count)
  if(NOT count EQUAL 23)
    message(FATAL_ERROR "lirvano-words --list printed ${count} languages, expected 23:\n${out}")
  endif()
  foreach(language IN LISTS languages)
    string(REPLACE "\t" ";" fields "${language}")
    list(GET fields 0 row)
    list(GET fields 1 code)
    list(GET fields 2 name)
    list(GET fields 3 caption)
    string(FIND "${page}" "\n ${row} ${caption} ${code} ${name}" position)
    if(position EQUAL -1)
      message(FATAL_ERROR "the manual page's table has no line \"${row} ${caption} ${code} ${name}\"")
    endif()
  endforeach()

elseif(MODE STREQUAL "desktop")
  install_tree()
  set(desktop ${root}/usr/share/applications/${app_id}.desktop)
  set(metainfo ${root}/usr/share/metainfo/${app_id}.metainfo.xml)
  # Hints count too: they flag entries that show up twice or nowhere in menus.
  run(${DESKTOP_FILE_VALIDATE} ${desktop})
  if(NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${out}${err}")
  endif()
  run(${APPSTREAMCLI} validate --no-net --strict ${metainfo})

  file(READ ${desktop} entry)
  desktop_value("${entry}" Exec exec)
  desktop_value("${entry}" Icon icon)
  desktop_value("${entry}" "Comment\\[ru\\]" comment_ru)  # the menu's tooltip in Russian
  if(NOT EXISTS ${root}/usr/bin/${exec})
    message(FATAL_ERROR "Exec=${exec} is not an installed program")
  endif()
  if(NOT EXISTS ${root}/usr/share/icons/hicolor/scalable/apps/${icon}.svg)
    message(FATAL_ERROR "Icon=${icon} is not an installed icon")
  endif()
  file(READ ${metainfo} component)
  if(NOT component MATCHES "<launchable type=\"desktop-id\">${app_id}\\.desktop</launchable>")
    message(FATAL_ERROR "the metainfo does not launch ${app_id}.desktop")
  endif()
  if(NOT component MATCHES "<release version=\"${VERSION}\"")
    message(FATAL_ERROR "the metainfo has no release ${VERSION}")
  endif()

elseif(MODE STREQUAL "deb")
  run(${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
  check_packages(${WORK_DIR})
  run(${DPKG_DEB} -f ${program_package} Package Depends)
  set(control "${out}")
  if(NOT control MATCHES "Depends: ([^\n]*)")
    message(FATAL_ERROR "the package has no Depends")
  endif()
  # Package names only, without versions or alternatives.
  string(REGEX REPLACE " *\\([^)]*\\)" "" depends "${CMAKE_MATCH_1}")
  string(REGEX REPLACE " *[,|] *" ";" depends "${depends}")
  foreach(needed libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-dejavu-core)
    if(NOT needed IN_LIST depends)
      message(FATAL_ERROR "Depends lacks ${needed}: ${depends}")
    endif()
  endforeach()

  run(${DPKG_DEB} -c ${program_package})
  set(listing "${out}")
  foreach(file IN LISTS expected_files)
    string(REPLACE "+" "\\+" pattern "${file}")
    string(REPLACE "." "\\." pattern "${pattern}")
    if(NOT listing MATCHES " \\./${pattern}\n")
      message(FATAL_ERROR "the package lacks /${file}:\n${listing}")
    endif()
  endforeach()

elseif(MODE STREQUAL "lintian")
  # Looked up here rather than when configuring, so that installing lintian
  # later is enough.
  find_program(LINTIAN lintian)
  if(NOT LINTIAN)
    message("lintian is not installed: skipped")
    return()
  endif()
  # The README's package build, in a tree of its own that is kept between runs.
  set(package_build ${WORK_DIR}_build)
  run(${CMAKE_COMMAND} --preset package -S ${SOURCE_DIR} -B ${package_build})
  run(${CMAKE_COMMAND} --build ${package_build} --parallel 2)
  if(EXISTS ${package_build}/tests OR EXISTS ${package_build}/bench OR EXISTS ${package_build}/fuzz)
    message(FATAL_ERROR "the package preset builds tests, benchmarks or fuzzers")
  endif()
  run(${CPACK} --config ${package_build}/CPackConfig.cmake -B ${WORK_DIR})
  check_packages(${WORK_DIR})
  # Informational tags too: lintian reports missing hardening only at that level.
  execute_process(COMMAND ${LINTIAN} --display-info --fail-on none ${packages}
                  RESULT_VARIABLE code OUTPUT_VARIABLE report ERROR_VARIABLE errors)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "lintian failed (${code}):\n${report}${errors}")
  endif()
  message("${report}")
  string(REGEX MATCHALL "(^|\n)(E|W): [^\n]*|(^|\n)[A-Z]: [^\n]* hardening-[^\n]*" findings "${report}")
  if(findings)
    list(TRANSFORM findings STRIP)
    list(JOIN findings "\n  " findings)
    message(FATAL_ERROR "lintian found errors, warnings or missing hardening:\n  ${findings}")
  endif()

else()
  message(FATAL_ERROR "MODE must be tree, desktop, deb or lintian")
endif()
