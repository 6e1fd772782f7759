#include "server/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <map>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "server/Schema.h"

namespace server {
namespace {

// An operator may be writing a ban while the server runs.
constexpr int BusyMilliseconds = 2000;

void Bind(SQLite::Statement& statement, int position, int64_t number) {
    statement.bind(position, number);
}

void Bind(SQLite::Statement& statement, int position, std::string_view text) {
    statement.bind(position, std::string(text));
}

bool IsStorageFault(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_NOTADB: return true;
        default: return false;
    }
}

}  // namespace

struct Database::Connection {
    explicit Connection(const std::filesystem::path& path)
        : file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyMilliseconds) {}

    SQLite::Statement& Prepared(std::string_view sql) {
        const auto found = statements.find(sql);
        if (found != statements.end()) return found->second;
        return statements.try_emplace(std::string(sql), file, std::string(sql)).first->second;
    }

    SQLite::Database file;
    std::map<std::string, SQLite::Statement, std::less<>> statements;
};

int64_t Row::Number(size_t column) const {
    return Parse<int64_t>(cells.at(column)).value();
}

// Taking the write lock at once lets a writer beside the server be waited for. A transaction that had read first and
// then found the database changed by that writer could only give up.
Database::Transaction::Transaction(Database& database) : m_Database(database) {
    m_Database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // This fails harmlessly after a commit, and after a full disk has made SQLite roll back by itself.
    m_Database.m_Connection->file.tryExec("ROLLBACK");
}

void Database::Transaction::Commit() {
    m_Database.Run("COMMIT");
}

Database::Database(const std::filesystem::path& path) {
    // A new database is readable by its owner alone, as the key file is: it holds every player's chats and mail.
    if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); file >= 0) close(file);
    try {
        m_Connection = std::make_unique<Connection>(path);
        m_Connection->file.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        CreateTables();
    } catch (const std::exception& failure) {
        throw std::runtime_error(Format("cannot open the database {0}: {1}", path.string(), failure.what()));
    }
}

Database::~Database() = default;

void Database::CreateTables() {
    Transaction transaction(*this);
    const auto version = Number("PRAGMA user_version");
    if (version == SchemaVersion) return;
    if (version != 0) throw std::runtime_error("it was written by another version of the server");
    m_Connection->file.exec(Schema);
    m_Connection->file.exec(Format("PRAGMA user_version = {0}", SchemaVersion));
    transaction.Commit();
}

std::vector<Row> Database::Query(std::string_view sql, std::initializer_list<Parameter> parameters) try {
    SQLite::Statement& statement = m_Connection->Prepared(sql);
    statement.tryReset();
    int position = 0;
    for (const Parameter& parameter : parameters) {
        std::visit([&](auto value) { Bind(statement, ++position, value); }, parameter);
    }
    std::vector<Row> rows;
    while (statement.executeStep()) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < statement.getColumnCount(); ++i) row.cells.push_back(statement.getColumn(i).getString());
    }
    return rows;
} catch (const SQLite::Exception& failure) {
    if (IsStorageFault(failure.getErrorCode())) throw StorageFailure(failure.what());
    throw;
}

int Database::ChangedRows() const {
    return m_Connection->file.getChanges();
}

}  // namespace server
