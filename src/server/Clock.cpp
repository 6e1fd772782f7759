/*
 * Reads the system's wall clock as seconds with a fraction.
 */
#include "server/Clock.h"

#include <chrono>

namespace server {

double SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace server
