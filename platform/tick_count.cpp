#include "tick_count.h"

#include <QElapsedTimer>

namespace platform {

std::uint32_t GetTickCount() {
    // The monotonic clock counts from a reference fixed for the machine's uptime.
    QElapsedTimer now;
    now.start();
    return static_cast<std::uint32_t>(now.msecsSinceReference());
}

}  // namespace platform
