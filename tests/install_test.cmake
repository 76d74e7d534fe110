# Installs the build as a package would and checks what lands where.
#   cmake -DMODE=tree|desktop|deb|lintian -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DVERSION=...
#         [-DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -DCPACK=... -DDPKG_DEB=... -DPKG_CONFIG=...]
#         -P install_test.cmake
# tree:    `cmake --install` into a DESTDIR holds every file, the installed tool
#          runs, and the manual page lists every language row of the program.
# desktop: the installed desktop entry and metainfo pass Debian's validators
#          and point at each other, at the program and at the icon.
# deb:     `cpack -G DEB` makes the packages: lirvano, whose Depends name the Qt,
#          C and C++ libraries and the font, and which holds the same files
#          under /usr, liblirvano-words-dev where the library is installed, and
#          python3-lirvano where the Python module is built: Depends for the
#          Python version and the C and C++ libraries, and Debian's python3
#          imports and runs the module from the unpacked package, whose
#          .dist-info importlib.metadata and pip read. The -dev package's
#          pkg-config file names /usr plainly: pkg-config gives no -I or -L for
#          the compiler's own paths.
# lintian: the `package` preset's build in a tree of its own, its packages, and
#          lintian on them (python3-lirvano among them where that build has the
#          Python module): no error, no warning, no hardening tag; its -dev
#          package's pkg-config file as above. Prints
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

# Whether the build in DIR has the Python module (LIRVANO_PYTHON in its cache).
function(builds_python dir out)
  file(STRINGS ${dir}/CMakeCache.txt setting REGEX "^LIRVANO_PYTHON:BOOL=")
  set(${out} OFF PARENT_SCOPE)
  if(setting MATCHES "=(ON|TRUE|1)$")
    set(${out} ON PARENT_SCOPE)
  endif()
endfunction()
# The Python module's files, under the prefix: the package and its metadata.
set(python_files_regex "^usr/lib/python3/dist-packages/(lirvano/(__init__\\.cpython-[^/]+\\.so|__init__\\.pyi|py\\.typed)|lirvano-${VERSION}\\.dist-info/(METADATA|RECORD|top_level\\.txt))$")
set(python_file_count 6)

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

# The package names of the Depends line in a `dpkg-deb -f` output, without
# versions or alternatives.
function(control_depends control out)
  if(NOT control MATCHES "Depends: ([^\n]*)")
    message(FATAL_ERROR "the package has no Depends")
  endif()
  string(REGEX REPLACE " *\\([^)]*\\)" "" depends "${CMAKE_MATCH_1}")
  string(REGEX REPLACE " *[,|] *" ";" depends "${depends}")
  set(${out} ${depends} PARENT_SCOPE)
endfunction()

# The packages that cpack made in DIR, each checked: a known name, VERSION, its
# licence and changes in its doc directory, nothing under /usr/local, no file
# that another package also holds. Sets `packages` and `program_package`
# (lirvano's .deb) and `python_package` (python3-lirvano's, or "").
function(check_packages dir)
  file(GLOB debs ${dir}/*.deb)
  set(program "")
  set(python "")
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
    elseif(name STREQUAL "python3-lirvano")
      set(python ${deb})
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
  set(python_package "${python}" PARENT_SCOPE)
endfunction()

# liblirvano-words-dev: its lirvano-words.pc, unpacked,
# says prefix=/usr, so that pkg-config gives just the library to link, and
# tells what the library writes.
function(check_dev_package)
  set(dev "")
  foreach(deb IN LISTS packages)
    if(deb MATCHES "/liblirvano-words-dev_[^/]*\\.deb$")
      set(dev ${deb})
    endif()
  endforeach()
  if(NOT dev)
    message(FATAL_ERROR "cpack made no liblirvano-words-dev: ${packages}")
  endif()
  set(root ${WORK_DIR}/liblirvano-words-dev)
  file(REMOVE_RECURSE ${root})
  run(${DPKG_DEB} -x ${dev} ${root})
  file(GLOB_RECURSE pc_files ${root}/*/lirvano-words.pc)
  list(LENGTH pc_files count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "liblirvano-words-dev has ${count} lirvano-words.pc: ${pc_files}")
  endif()
  file(READ ${pc_files} pc)
  if(NOT pc MATCHES "^prefix=/usr\n" OR NOT pc MATCHES "\nDescription: [^\n]*UTF-8[^\n]*UTF-16[^\n]*three forms")
    message(FATAL_ERROR "liblirvano-words-dev's lirvano-words.pc:\n${pc}")
  endif()
  get_filename_component(pc_dir ${pc_files} DIRECTORY)
  set(ENV{PKG_CONFIG_LIBDIR} ${pc_dir})
  set(ENV{PKG_CONFIG_PATH} "")
  run(${PKG_CONFIG} --cflags lirvano-words)
  string(STRIP "${out}" cflags)
  run(${PKG_CONFIG} --libs lirvano-words)
  string(STRIP "${out}" libs)
  unset(ENV{PKG_CONFIG_LIBDIR})
  if(NOT cflags STREQUAL "" OR NOT libs STREQUAL "-llirvano-words")
    message(FATAL_ERROR "pkg-config on liblirvano-words-dev: --cflags [${cflags}], --libs [${libs}]")
  endif()
endfunction()

# python3-lirvano, checked where the build has the Python module: its Depends,
# its files, and the module imported from the unpacked package by Debian's
# python3, which spells and knows its stub.
function(check_python_package build_dir)
  builds_python(${build_dir} python)
  if(NOT python)
    if(python_package)
      message(FATAL_ERROR "python3-lirvano was made by a build without the Python module")
    endif()
    return()
  endif()
  if(NOT python_package)
    message(FATAL_ERROR "cpack made no python3-lirvano package: ${packages}")
  endif()
  run(${DPKG_DEB} -f ${python_package} Depends Section)
  set(control "${out}")
  # Debian's python3:Depends for an extension of one Python version.
  string(REGEX MATCH "Depends: [^\n]*" depends_line "${control}")
  if(NOT depends_line MATCHES "python3 \\(>= 3\\.[0-9]+~\\)" OR NOT depends_line MATCHES "python3 \\(<< 3\\.[0-9]+\\)")
    message(FATAL_ERROR "python3-lirvano's Depends do not pin the Python version:\n${control}")
  endif()
  control_depends("${control}" depends)
  foreach(needed libc6 libstdc++6)
    if(NOT needed IN_LIST depends)
      message(FATAL_ERROR "python3-lirvano's Depends lack ${needed}: ${depends}")
    endif()
  endforeach()
  if(depends MATCHES "lirvano|libpython" OR NOT control MATCHES "Section: python\n")
    message(FATAL_ERROR "python3-lirvano depends on another of ours or on libpython, or is not in section python:\n${control}")
  endif()
  run(${DPKG_DEB} -c ${python_package})
  string(REGEX MATCHALL " \\./usr/lib/python3/[^\n]*[^/\n]\n" listed "${out}")
  list(TRANSFORM listed REPLACE "^ \\./(.*)\n$" "\\1")
  list(FILTER listed INCLUDE REGEX "${python_files_regex}")
  list(LENGTH listed count)
  if(NOT count EQUAL python_file_count)
    message(FATAL_ERROR "python3-lirvano lacks the module, its stub, py.typed or its metadata:\n${out}")
  endif()

  set(root ${WORK_DIR}/python3-lirvano)
  file(REMOVE_RECURSE ${root})
  run(${DPKG_DEB} -x ${python_package} ${root})
  find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  # importlib.metadata and pip know the module by its .dist-info, whose RECORD
  # names every file of the package with its hash as packaged (stripped).
  set(check [=[
import base64, hashlib, importlib.metadata, os, pydoc, subprocess, sys
import lirvano
site = os.path.join(sys.argv[1], "usr/lib/python3/dist-packages")
here = os.path.dirname(lirvano.__file__)
assert here == os.path.join(site, "lirvano"), lirvano.__file__
assert os.path.exists(os.path.join(here, "__init__.pyi")) and os.path.exists(os.path.join(here, "py.typed"))
assert "spell(number, lang, *, form='standard', stored=False)" in pydoc.render_doc(lirvano, renderer=pydoc.plaintext)
assert importlib.metadata.version("lirvano") == lirvano.__version__
distribution = importlib.metadata.distribution("lirvano")
assert distribution.read_text("top_level.txt").split() == ["lirvano"]
recorded = {str(f) for f in distribution.files}
packaged = {os.path.relpath(os.path.join(root, name), site)
            for root, _, names in os.walk(site) for name in names}
assert recorded == packaged, (recorded, packaged)
for f in distribution.files:
    if f.hash is not None:
        data = f.read_binary()
        digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
        assert (f.hash.mode, f.hash.value, f.size) == ("sha256", digest, len(data)), f
shown = subprocess.run([sys.executable, "-m", "pip", "show", "lirvano"], capture_output=True, text=True, check=True)
assert f"Version: {lirvano.__version__}" in shown.stdout and f"Location: {site}" in shown.stdout, shown.stdout
print(lirvano.spell(21, "ru"), lirvano.spell_range(20, 22, "en", form="classic"), lirvano.__version__)
]=])
  # A module built with the sanitizers needs their run-time libraries loaded first.
  set(preload)
  if(PYTHON_PRELOAD)
    set(preload LD_PRELOAD=${PYTHON_PRELOAD} ASAN_OPTIONS=detect_leaks=0)
  endif()
  run(${CMAKE_COMMAND} -E env PYTHONPATH=${root}/usr/lib/python3/dist-packages ${preload}
      ${DEBIAN_PYTHON3} -B -s -c "${check}" ${root})
  if(NOT out STREQUAL "двадцать один ['twenty', 'twenty one'] ${VERSION}\n")
    message(FATAL_ERROR "the packaged module printed [${out}]")
  endif()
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
  # The Python module where the build has it: the extension, its stub and py.typed.
  set(python_files ${installed})
  list(FILTER python_files INCLUDE REGEX "${python_files_regex}")
  list(LENGTH python_files count)
  builds_python(${BUILD_DIR} python)
  if(python AND NOT count EQUAL python_file_count)
    message(FATAL_ERROR "the Python module's files are not all installed: ${python_files}")
  endif()
  if(python_files)
    list(REMOVE_ITEM installed ${python_files})
  endif()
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
  file(STRINGS ${SOURCE_DIR}/words/language_rows.h rows REGEX "^LIRVANO_LANGUAGE\\(")
  list(LENGTH rows expected)
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "lirvano-words --list printed ${count} languages, words/language_rows.h has ${expected}:\n${out}")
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
  check_python_package(${BUILD_DIR})
  check_dev_package()
  run(${DPKG_DEB} -f ${program_package} Package Depends)
  control_depends("${out}" depends)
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
  builds_python(${package_build} python)
  if(python AND NOT python_package)
    message(FATAL_ERROR "the package preset made no python3-lirvano")
  endif()
  check_dev_package()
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
