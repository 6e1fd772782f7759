#pragma once

#include <algorithm>
#include <vector>

// The rows of a data table, addressed by position: data line k is position k - 1, whatever its own number says, and
// a skipped line leaves its position empty. Once the table is loaded its rows never move, so pointers to them hold.
// A range-for visits the rows that exist, in order.
template <class Row>
class Table {
public:
    // The number of positions, empty ones included.
    int Size() const { return static_cast<int>(m_RowAt.size()); }

    // Null outside the table and at an empty position.
    Row* Find(int position) { return Has(position) ? &m_Rows[m_RowAt[position]] : nullptr; }
    const Row* Find(int position) const { return Has(position) ? &m_Rows[m_RowAt[position]] : nullptr; }

    // The first row that matches; null when none does.
    Row* FindIf(auto matches) {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? nullptr : &*found;
    }

    // All the rows that match, in order.
    std::vector<Row*> Where(auto matches) {
        std::vector<Row*> found;
        for (Row& row : m_Rows) {
            if (matches(row)) found.push_back(&row);
        }
        return found;
    }

    auto begin() { return m_Rows.begin(); }
    auto end() { return m_Rows.end(); }
    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

    // For the loader.
    Row& AppendRow() {
        m_RowAt.push_back(static_cast<int>(m_Rows.size()));
        return m_Rows.emplace_back();
    }
    void AppendEmpty() { m_RowAt.push_back(Empty); }

private:
    static constexpr int Empty = -1;

    bool Has(int position) const { return position >= 0 && position < Size() && m_RowAt[position] != Empty; }

    std::vector<Row> m_Rows;
    std::vector<int> m_RowAt;
};
