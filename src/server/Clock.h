#pragma once

#include <functional>

namespace server {

// Seconds since 1970-01-01 00:00 UTC. The server asks from its own thread.
using Clock = std::function<double()>;

double SystemTime();

}  // namespace server
