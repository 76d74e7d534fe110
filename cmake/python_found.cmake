# Whether the Python module can be built here: python_found is ON where
# python3-dev and pybind11-dev are installed, for Debian's python3, whose
# dist-packages the package python3-lirvano fills, rather than whichever
# python3 PATH finds first. Not looked for when LIRVANO_PYTHON is OFF.
if(NOT DEFINED LIRVANO_PYTHON OR LIRVANO_PYTHON)
  if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python3_EXECUTABLE /usr/bin/python3)
  endif()
  find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
  find_package(pybind11 CONFIG QUIET)
endif()
set(python_found OFF)
if(Python3_FOUND AND pybind11_FOUND)
  set(python_found ON)
endif()
