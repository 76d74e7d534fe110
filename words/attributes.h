#pragma once
// Compiler-specific attributes behind one name each, so that the library builds
// with any C++17 compiler; where a compiler has no such attribute, its macro
// says nothing.

#if defined(__GNUC__) || defined(__clang__)
// Rarely called: kept out of line and out of its callers' hot code.
#define LIRVANO_COLD __attribute__((cold, noinline))
#define LIRVANO_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define LIRVANO_COLD __declspec(noinline)
#define LIRVANO_NOINLINE __declspec(noinline)
#else
#define LIRVANO_COLD
#define LIRVANO_NOINLINE
#endif
