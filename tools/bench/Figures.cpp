/*
 * Boils lists of timings down to single numbers, and prints a run's rows as an aligned table with
 * its notes and a closing tally beneath.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Spread {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + values.size() / 2;
    // A full sort isn't needed: nothing before middle is larger than it, so an even count finds
    // its other central value as the maximum there. {4, 1, 3, 2} gives (3 + 2) / 2 = 2.5.
    std::ranges::nth_element(values, middle);
    if (values.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

double Percentile(std::vector<double> values, int hundredths) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Rounds the rank up: 150 values at 99 give 14949 / 100 = 149, so index 148. The clamp lifts
    // rank 0 to 1.
    const size_t atMost = (values.size() * hundredths + 99) / 100;
    return values[std::clamp<size_t>(atMost, 1, values.size()) - 1];
}

double Sum(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

}  // namespace Spread

int Figures::Shortfalls() const {
    return static_cast<int>(std::ranges::count(m_Rows, false, &Row::passes));
}

void Figures::Print(std::ostream& out) const {
    // Starts from the headings' own lengths. Widths count decoded characters, as bytes would
    // misalign text beyond ASCII.
    size_t widths[3] = {6, 8, 6};
    for (const Row& row : m_Rows) {
        widths[0] = std::max(widths[0], DecodeUtf8(row.figure).size());
        widths[1] = std::max(widths[1], DecodeUtf8(row.measured).size());
        widths[2] = std::max(widths[2], DecodeUtf8(row.target).size());
    }
    const auto padded = [](const std::string& text, size_t width) {
        // The min keeps the unsigned subtraction from wrapping.
        return text + std::string(width - std::min(width, DecodeUtf8(text).size()), ' ');
    };
    const auto line = [&](const std::string& figure, const std::string& measured, const std::string& target,
                          const std::string& verdict) {
        out << padded(figure, widths[0]) << "  " << padded(measured, widths[1]) << "  " << padded(target, widths[2])
            << "  " << verdict << '\n';
    };
    line("figure", "measured", "target", "");
    out << std::string(widths[0] + widths[1] + widths[2] + 13, '-') << '\n';
    for (const Row& row : m_Rows) line(row.figure, row.measured, row.target, row.passes ? "pass" : "short");
    for (const std::string& note : m_Notes) out << note << '\n';
    out << Format("{0} of {1} figures reach their targets.", m_Rows.size() - Shortfalls(), m_Rows.size()) << std::endl;
}
