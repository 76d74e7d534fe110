# The words library as other programs get it.
#   cmake -DMODE=installed|words_only -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DCXX=...
#         -DPKG_CONFIG=... -DGENERATOR=... [-DCXX_FLAGS=... -DLINKER_FLAGS=...] -P words_package_test.cmake
# The consumer of an installed build is compiled and linked with that build's
# flags (a sanitizer build's library needs its runtime); the words-only build
# is a plain one.
# installed:  `cmake --install --component Development` of BUILD_DIR into a prefix
#             other than the configured one holds the public header and nothing
#             else of words/, the library, the CMake package, the .pc file and
#             the package's documents; a
#             consumer (tests/consumer) built against it with find_package, and
#             one compiled with pkg-config's flags, spell as expected.
# words_only: SOURCE_DIR configured with LIRVANO_WORDS_ONLY and Qt made
#             unfindable, built, its tests run, installed; nothing in it loads
#             Qt, and the consumer builds against its install too. The build
#             directory is kept, so later runs only rebuild what changed.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run_command.cmake)

# The consumer's lines for Russian 21, and its refusal of 0.
function(check_consumer program)
  run(${program} ru 21)
  set(expected "двадцать один\n[dwadzató odin ]\nдвадцать один\n13 UTF-16 units\nRussian ${VERSION}\n")
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} ru 21 printed\n[${out}]\nexpected\n[${expected}]")
  endif()
  execute_process(COMMAND ${program} ru 0 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 1 OR NOT err MATCHES "0 is outside the range 1 \\.\\.\\. 999999999")
    message(FATAL_ERROR "${program} ru 0: exit ${code}, stderr [${err}]")
  endif()
endfunction()

# Builds tests/consumer with find_package against `prefix` in WORK_DIR/name.
function(build_consumer_with_cmake prefix name cxx_flags linker_flags)
  set(dir ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${dir})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${dir} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${cxx_flags}"
      "-DCMAKE_EXE_LINKER_FLAGS=${linker_flags}")
  run(${CMAKE_COMMAND} --build ${dir})
  check_consumer(${dir}/consumer)
endfunction()

file(READ ${SOURCE_DIR}/CMakeLists.txt top)
string(REGEX MATCH "project\\(Lirvano VERSION ([0-9.]+)" ignored "${top}")
set(VERSION ${CMAKE_MATCH_1})
file(MAKE_DIRECTORY ${WORK_DIR})

if(MODE STREQUAL "installed")
  set(prefix ${WORK_DIR}/prefix)
  file(REMOVE_RECURSE ${prefix})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Development)

  file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
  set(pc_file "")
  foreach(file IN LISTS installed)
    if(file MATCHES "/pkgconfig/lirvano-words\\.pc$")
      set(pc_file ${prefix}/${file})
    elseif(NOT file MATCHES "^(include/lirvano/words\\.h|lib[^ ]*/liblirvano-words\\.a|lib[^ ]*/cmake/LirvanoWords/[A-Za-z-]+\\.cmake|share/doc/[^/]+/[^/]+)$")
      message(FATAL_ERROR "the Development component installs ${file}")
    endif()
  endforeach()
  foreach(wanted "include/lirvano/words.h" "/liblirvano-words.a" "/LirvanoWordsConfig.cmake"
                 "/LirvanoWordsConfigVersion.cmake" "/LirvanoWordsTargets.cmake")
    string(FIND "${installed}" "${wanted}" position)
    if(position EQUAL -1)
      message(FATAL_ERROR "nothing like ${wanted} installed: ${installed}")
    endif()
  endforeach()
  if(NOT pc_file)
    message(FATAL_ERROR "no lirvano-words.pc installed: ${installed}")
  endif()

  build_consumer_with_cmake(${prefix} consumer-cmake "${CXX_FLAGS}" "${LINKER_FLAGS}")

  # pkg-config sees only this prefix's .pc file.
  get_filename_component(pc_dir ${pc_file} DIRECTORY)
  set(ENV{PKG_CONFIG_LIBDIR} ${pc_dir})
  set(ENV{PKG_CONFIG_PATH} "")
  run(${PKG_CONFIG} --modversion lirvano-words)
  string(STRIP "${out}" modversion)
  if(NOT modversion STREQUAL VERSION)
    message(FATAL_ERROR "pkg-config says version ${modversion}, the project is ${VERSION}")
  endif()
  run(${PKG_CONFIG} --cflags --libs lirvano-words)
  separate_arguments(flags UNIX_COMMAND "${out}")
  separate_arguments(build_flags UNIX_COMMAND "${CXX_FLAGS} ${LINKER_FLAGS}")
  run(${CXX} -std=c++17 -O1 ${build_flags} ${SOURCE_DIR}/tests/consumer/main.cpp ${flags}
      -o ${WORK_DIR}/consumer-pkg-config)
  check_consumer(${WORK_DIR}/consumer-pkg-config)

elseif(MODE STREQUAL "words_only")
  set(build ${WORK_DIR}/build)
  set(prefix ${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_CXX_COMPILER=${CXX} -DLIRVANO_WORDS_ONLY=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DLIRVANO_BENCH=OFF)
  file(STRINGS ${build}/CMakeCache.txt qt_entries REGEX "^Qt6[A-Za-z]*_DIR:PATH=/")
  if(qt_entries)
    message(FATAL_ERROR "the words-only build found Qt: ${qt_entries}")
  endif()
  run(${CMAKE_COMMAND} --build ${build} -j 2)
  if(EXISTS ${build}/lirvano)
    message(FATAL_ERROR "the words-only build made the window, ${build}/lirvano")
  endif()
  run(ldd ${build}/lirvano-words)
  if(out MATCHES "libQt")
    message(FATAL_ERROR "lirvano-words of the words-only build loads Qt:\n${out}")
  endif()
  # Its own whole-build tests (a pip install of the checkout) run in the outer build already.
  run(ctest --test-dir ${build} -j 2 --output-on-failure -LE whole-build)

  file(REMOVE_RECURSE ${prefix})
  run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
  foreach(file bin/lirvano-words include/lirvano/words.h)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "the words-only install lacks ${file}")
    endif()
  endforeach()
  if(EXISTS ${prefix}/bin/lirvano)
    message(FATAL_ERROR "the words-only install has the window")
  endif()
  run(${prefix}/bin/lirvano-words ru 21)
  if(NOT out STREQUAL "21\tдвадцать один\n")
    message(FATAL_ERROR "the installed lirvano-words printed [${out}]")
  endif()
  build_consumer_with_cmake(${prefix} consumer-cmake "" "")

else()
  message(FATAL_ERROR "MODE must be installed or words_only")
endif()
