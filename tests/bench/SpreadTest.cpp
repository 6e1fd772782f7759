// The benchmark's medians and percentiles, on sets small enough to check by hand.

#include <gmock/gmock.h>

#include <numeric>

#include "bench/Figures.h"

namespace {

std::vector<double> OneTo(int last) {
    std::vector<double> values(last);
    std::iota(values.begin(), values.end(), 1);
    // Backwards, so that the sorting is left to the functions.
    std::ranges::reverse(values);
    return values;
}

TEST(Spread, TheMedianOfAnEvenSetLiesBetweenItsMiddleTwo) {
    EXPECT_EQ(Spread::Median({}), 0);
    EXPECT_EQ(Spread::Median({5}), 5);
    EXPECT_EQ(Spread::Median({3, 1, 2}), 2);
    EXPECT_EQ(Spread::Median({4, 1, 3, 2}), 2.5);
    EXPECT_EQ(Spread::Median({1, 1, 1, 9}), 1);
    EXPECT_EQ(Spread::Median(OneTo(90)), 45.5);
}

TEST(Spread, APercentileIsTheValueThatSoManyHundredthsDoNotExceed) {
    struct Case {
        int count;
        int hundredths;
        double value;
    };
    for (const Case& test : {Case{100, 99, 99}, Case{100, 50, 50}, Case{1000, 99, 990}, Case{600, 99, 594},
                             Case{10, 99, 10}, Case{1, 99, 1}, Case{200, 1, 2}, Case{200, 100, 200}}) {
        EXPECT_EQ(Spread::Percentile(OneTo(test.count), test.hundredths), test.value)
            << test.hundredths << " hundredths of 1 to " << test.count;
    }
    EXPECT_EQ(Spread::Percentile({}, 99), 0);
}

}  // namespace
