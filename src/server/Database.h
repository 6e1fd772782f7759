#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

// One row of a result with every cell as text, which is also how a reply carries it. NULL reads as "".
struct Row {
    std::vector<std::string> cells;

    const std::string& operator[](size_t column) const { return cells.at(column); }
    int64_t Number(size_t column) const;
};

// The database file could not be written or read: the disk is full or failing, the file is damaged or read-only, or
// another program holds it for too long. Nothing of the statement's transaction is kept.
struct StorageFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The server's one connection. Statements are prepared once, and values only ever reach them as parameters.
// Every failure is thrown, a StorageFailure when the file itself is at fault.
class Database {
public:
    // Whatever it has not committed is undone when it ends.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        // Returns once the changes are on the disk.
        void Commit();

    private:
        Database& m_Database;
    };

    // Creates the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& path);
    ~Database();

    std::vector<Row> Rows(std::string_view sql, const auto&... parameters) { return Query(sql, {parameters...}); }

    std::optional<Row> First(std::string_view sql, const auto&... parameters) {
        auto rows = Query(sql, {parameters...});
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    // The first cell of the first row.
    std::optional<int64_t> Number(std::string_view sql, const auto&... parameters) {
        const auto row = First(sql, parameters...);
        if (!row) return std::nullopt;
        return row->Number(0);
    }

    // Tells whether the statement changed any row.
    bool Run(std::string_view sql, const auto&... parameters) {
        Query(sql, {parameters...});
        return ChangedRows() > 0;
    }

private:
    using Parameter = std::variant<int64_t, std::string_view>;
    struct Connection;

    std::vector<Row> Query(std::string_view sql, std::initializer_list<Parameter> parameters);
    int ChangedRows() const;
    void CreateTables();

    std::unique_ptr<Connection> m_Connection;
};

}  // namespace server
