# Runs lirvano-words as a script would and checks its output and exit codes.
function(run_tool expected_code)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "lirvano-words ${ARGN}: exit ${code}, expected ${expected_code}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_output expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "unexpected output:\n[${out}]\nexpected:\n[${expected}]")
  endif()
endfunction()

# Blanks are kept exactly; the range is inclusive and ascending.
run_tool(0 0 999 1001)
expect_output("999\tdewätócot dewänocto dewätó \n1000\todna tßcäya \n1001\todna tßcäya odin \n")

# TO defaults to FROM; negative numbers and the ends of the 32-bit range work.
run_tool(0 0 -5)
expect_output("-5\tnuló\n")
run_tool(0 0 2147483646 2147483647)
expect_output("2147483646\tcto corok cemó millionow yetßrecta wocemódecät tri tßcäyi vectócot corok vectó \n2147483647\tcto corok cemó millionow yetßrecta wocemódecät tri tßcäyi vectócot corok cemó \n")
run_tool(0 0 -2147483648)
expect_output("-2147483648\tnuló\n")
# --unicode writes the script rows in real letters and leaves ordinary rows alone.
run_tool(0 --unicode 0 1000)
expect_output("1000\tодна тысяча \n")
run_tool(0 --unicode 13 21)
expect_output("21\ttwenty one\n")
run_tool(2 --unicode)
run_tool(2 0 --unicode 1)

# An empty range prints nothing.
run_tool(0 0 5 4)
expect_output("")

foreach(bad "23" "-1" "x" "0 abc" "0 2147483648" "0 1 2 3" "0 1.5" "0 0x10" "")
  separate_arguments(args UNIX_COMMAND "${bad}")
  run_tool(2 ${args})
  if(err STREQUAL "")
    message(FATAL_ERROR "lirvano-words ${bad}: no message on stderr")
  endif()
endforeach()

run_tool(0 --help)
if(NOT out MATCHES "usage: lirvano-words")
  message(FATAL_ERROR "--help printed no usage")
endif()
