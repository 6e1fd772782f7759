#pragma once

#include <ostream>
#include <string>
#include <vector>

// Times in milliseconds, sorted or not.
namespace Spread {

double Median(std::vector<double> values);
// The smallest of the values that at least so many hundredths of all of them do not exceed.
double Percentile(std::vector<double> values, int hundredths);
double Sum(const std::vector<double>& values);

}  // namespace Spread

// The figures of one run, each against its target.
class Figures {
public:
    struct Row {
        std::string figure;
        std::string measured;
        std::string target;
        bool passes = false;
    };

    void Add(Row row) { m_Rows.push_back(std::move(row)); }
    // A note under the table, which passes or falls short of nothing.
    void Note(std::string text) { m_Notes.push_back(std::move(text)); }

    int Shortfalls() const;
    void Print(std::ostream& out) const;

private:
    std::vector<Row> m_Rows;
    std::vector<std::string> m_Notes;
};
