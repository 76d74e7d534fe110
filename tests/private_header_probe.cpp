// Must not compile: a program of ours that links the words library sees its one
// public header, not the headers behind it (tests/private_headers_test.cmake).
#include "language_table.h"
