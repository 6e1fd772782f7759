// The time to the title counts from the start of the process, not from main.

#include <gmock/gmock.h>

#include "bench/ClientBench.h"

namespace {

// Made while the statics are, before main.
const auto StaticsMade = std::chrono::steady_clock::now();

TEST(ProcessStart, ComesBeforeTheStaticsAndNotLongBefore) {
    const auto start = ProcessStart();
    EXPECT_LE(start, StaticsMade);
    EXPECT_GT(start, StaticsMade - std::chrono::seconds(10));
}

}  // namespace
