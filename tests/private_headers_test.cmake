# Our programs reach the words library only through <lirvano/words.h>: a file
# that includes one of its private headers, built with a program's usage
# requirements, fails for want of that header.
#   cmake -DBUILD_DIR=... -DPROBES="probe1;probe2" -P private_headers_test.cmake
cmake_minimum_required(VERSION 3.25)
foreach(probe IN LISTS PROBES)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(code EQUAL 0)
    message(FATAL_ERROR "${probe}: a private header of the words library was found:\n${out}")
  endif()
  if(NOT out MATCHES "language_table\\.h: No such file or directory")
    message(FATAL_ERROR "${probe}: failed for another reason than the missing header:\n${out}")
  endif()
  message(STATUS "${probe}: the private header is out of reach")
endforeach()
