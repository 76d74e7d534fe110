# Writes the decoding tables of the script fonts (stored code point -> the real
# letter the font draws for it) from the same map files the fonts are built from.
# Usage: cmake -DMAP_DIR=<resources/fonts> -DOUTPUT=<header> -P script_decoding.cmake

set(fonts orvik05r orvik05x orvik05g orvik08b)
set(text "// Made at build time from resources/fonts/*.tsv by cmake/script_decoding.cmake.\n")
string(APPEND text "#pragma once\n\nnamespace lirvano::maps {\n\n")
string(APPEND text "struct MapEntry {\n    char16_t stored;\n    char16_t real;\n};\n")

foreach(font IN LISTS fonts)
  file(STRINGS "${MAP_DIR}/${font}.tsv" lines)
  string(SUBSTRING ${font} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${font} 1 -1 rest)
  string(APPEND text "\nconstexpr MapEntry ${first}${rest}Map[] = {\n")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9A-Fa-f]+)\t([0-9A-Fa-f]+)")
      string(APPEND text "    {0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},\n")
    elseif(NOT line MATCHES "^(source_hex|#)" AND NOT line STREQUAL "")
      message(FATAL_ERROR "${font}.tsv: cannot read the line '${line}'")
    endif()
  endforeach()
  string(APPEND text "};\n")
endforeach()
string(APPEND text "\n}  // namespace lirvano::maps\n")

# Rewrite only on change, so that nothing rebuilds needlessly.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
