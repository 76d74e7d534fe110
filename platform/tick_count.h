#pragma once
#include <cstdint>

namespace platform {

// A millisecond tick count that wraps at 2^32, like the Windows call it stands in for.
// Differences of two readings, taken as unsigned 32-bit, stay right across a wrap.
std::uint32_t GetTickCount();

}  // namespace platform
