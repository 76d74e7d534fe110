# The number of languages where a document has to write it out: every count it
# states ("23 languages", "на 23 языках", "the 23 rows") and every highest row
# ("row, 0 … 22", "0 to 22", "'0' ... '22'") against the table as the tool
# lists it, and the manual page's table of rows line by line. A new row fails
# here until each document says so.
#   cmake -DTOOL=... -DSOURCE_DIR=... [-DBUILD_DIR=...] -P language_count_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_command.cmake)

run(${TOOL} --list)
string(REGEX MATCHALL "[^\n]+" rows "${out}")
list(LENGTH rows count)
math(EXPR last "${count} - 1")
list(GET rows -1 last_row)
if(count LESS 2 OR NOT last_row MATCHES "^${last}\t")
  message(FATAL_ERROR "lirvano-words --list does not count its rows from 0:\n${out}")
endif()

# What the program and its packages ship as text, and the README. A document
# that is moved or renamed fails here rather than drop out of the check.
set(documents
  README.md
  docs/lirvano-words.1
  docs/lirvano.1
  data/io.github.lirvano.Lirvano.metainfo.xml
  data/io.github.lirvano.Lirvano.desktop
  python/lirvano.pyi
  python/lirvano_module.cpp
  cmake/packaging.cmake
  words/include/lirvano/words.h)
set(texts)
foreach(document IN LISTS documents)
  if(NOT EXISTS ${SOURCE_DIR}/${document})
    message(FATAL_ERROR "${document} is gone: say here where its count of languages went")
  endif()
  list(APPEND texts ${SOURCE_DIR}/${document})
endforeach()
# The pkg-config file as configured, where there is a build.
if(BUILD_DIR AND EXISTS ${BUILD_DIR}/lirvano-words.pc)
  list(APPEND texts ${BUILD_DIR}/lirvano-words.pc)
endif()

set(wrong "")
set(checked "")
foreach(file IN LISTS texts)
  file(READ ${file} text)
  file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
  # Line breaks and groff's escaped hyphens as blanks and hyphens, so a
  # statement that wraps or is marked up is still one.
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(REPLACE "\\-" "-" text "${text}")

  string(REGEX MATCHALL "[0-9]+ (languages|языках|языков|языка)|the [0-9]+ (rows|languages)" counts "${text}")
  foreach(statement IN LISTS counts)
    string(REGEX MATCH "[0-9]+" stated "${statement}")
    list(APPEND checked "${name}: ${statement}")
    if(NOT stated EQUAL count)
      string(APPEND wrong "\n  ${name}: \"${statement}\", but there are ${count} languages")
    endif()
  endforeach()

  string(REGEX MATCHALL "rows?[^0-9;.]*'?0'? ?(…|\\.\\.\\.|to) ?'?[0-9]+" ranges "${text}")
  foreach(statement IN LISTS ranges)
    string(REGEX MATCH "[0-9]+$" stated "${statement}")
    list(APPEND checked "${name}: ${statement}")
    if(NOT stated EQUAL last)
      string(APPEND wrong "\n  ${name}: \"${statement}\", but the last row is ${last}")
    endif()
  endforeach()
endforeach()

# The manual page's table: one line a row, 0 to the last, in the table's order.
file(STRINGS ${SOURCE_DIR}/docs/lirvano-words.1 manual)
set(in_table OFF)
set(table_rows "")
foreach(line IN LISTS manual)
  if(line MATCHES "^\\.SH ")
    set(in_table OFF)
    if(line STREQUAL ".SH LANGUAGES")
      set(in_table ON)
    endif()
  elseif(in_table AND line MATCHES "^([0-9]+)\t")
    list(APPEND table_rows ${CMAKE_MATCH_1})
  endif()
endforeach()
set(wanted_rows "")
foreach(row RANGE ${last})
  list(APPEND wanted_rows ${row})
endforeach()
if(NOT table_rows STREQUAL wanted_rows)
  string(APPEND wrong "\n  docs/lirvano-words.1: the table under LANGUAGES has rows [${table_rows}], not 0 to ${last}")
endif()

list(JOIN checked "\n  " checked_text)
message("${count} languages, rows 0 to ${last}; checked:\n  ${checked_text}")
if(wrong)
  message(FATAL_ERROR "documents that state another number of languages:${wrong}")
endif()
# The README says it for sure; a statement that no pattern here catches any
# more must not pass unchecked.
if(NOT checked MATCHES "README\\.md: [0-9]+ languages" OR NOT checked MATCHES "README\\.md: row")
  message(FATAL_ERROR "the README's count of languages or its last row was not found: is the pattern here stale?")
endif()
