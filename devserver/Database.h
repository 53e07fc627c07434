#pragma once

// The development server's SQLite database: one file, WAL journal, foreign keys on, schema
// migrations numbered in the code (PRAGMA user_version holds the last one applied). Every statement
// is prepared with bound parameters; no outside text ever becomes SQL. Used from the server's one
// I/O thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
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
    // Opens (creating when missing) and migrates. DatabaseError when that fails.
    explicit Database(const std::filesystem::path& file);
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
    sqlite3* _db = nullptr;
};

} // namespace ruvo::devserver
