#pragma once

// The development server's SQLite database: one file, WAL journal, foreign keys on, deleted content
// overwritten (secure_delete), schema migrations numbered in the code (PRAGMA user_version holds the
// last one applied). Every statement is prepared with bound parameters; no outside text ever becomes
// SQL.
//
// A database locked by another process is waited for at most the busy wait, then the statement fails
// with DatabaseBusy. A database file deleted or replaced under the open connection is noticed at the
// start of the next transaction, which fails (DatabaseError), as does every later one: writes would
// otherwise go to a file that a restart no longer finds.
//
// Used from one thread at a time (the server's database thread).

#include "core/common/ILogger.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ruvo::devserver {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another connection held the database past the busy wait.
class DatabaseBusy : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string, std::vector<std::uint8_t>>;

// One result row, columns by position.
struct SqlRow {
    std::vector<SqlValue> Columns;
    std::int64_t Int(std::size_t i) const;
    std::string Text(std::size_t i) const;
    std::vector<std::uint8_t> Blob(std::size_t i) const;
    bool IsNull(std::size_t i) const { return std::holds_alternative<std::nullptr_t>(Columns.at(i)); }
};

class Database {
public:
    static constexpr std::chrono::milliseconds DefaultBusyWait {1000};

    // Opens (creating when missing) and migrates. DatabaseError when that fails. A wait for another
    // connection's lock is logged (when a log is given) once per statement.
    explicit Database(const std::filesystem::path& file, std::chrono::milliseconds busyWait = DefaultBusyWait,
        std::shared_ptr<ILogger> log = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs the statement with the parameters bound in order (?1, ?2 ...) and returns every row.
    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    std::optional<SqlRow> QueryOne(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    // Rows changed.
    int Execute(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    std::int64_t LastInsertId() const;

    // Runs `work` in one IMMEDIATE transaction: committed when it returns true, rolled back when it
    // returns false or throws (the exception goes on).
    bool InTransaction(const std::function<bool()>& work);

    int SchemaVersion();
    static int LatestSchemaVersion();
    std::string JournalMode();

private:
    void Migrate();
    // DatabaseError when the file the connection opened is no longer at its path.
    void CheckFileIsInPlace();
    static int OnBusy(void* self, int attempts);

    sqlite3* _db = nullptr;
    std::filesystem::path _file;
    std::chrono::milliseconds _busyWait;
    std::shared_ptr<ILogger> _log;
    bool _fileLost = false;
};

} // namespace ruvo::devserver
