#include "devserver/Database.h"

#include <sqlite3.h>

#include <array>
#include <thread>

namespace ruvo::devserver {

namespace {

// Migration N brings the schema from version N-1 to N. Append only: a shipped step never changes.
constexpr std::array<std::string_view, 5> Migrations = {
    // 1: users with their hashed passwords and hashed session tokens, games as their encoded
    // records, the replies of applied state-changing requests by nonce, and server settings.
    R"sql(
CREATE TABLE users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    password_salt BLOB,
    password_hash BLOB,
    session_token_hash BLOB NOT NULL UNIQUE,
    created_at INTEGER NOT NULL
);
CREATE TABLE games (
    id TEXT PRIMARY KEY,
    player1 INTEGER NOT NULL REFERENCES users(id),
    player2 INTEGER NOT NULL REFERENCES users(id),
    record BLOB NOT NULL,
    updated_at INTEGER NOT NULL
);
CREATE INDEX games_by_player1 ON games(player1);
CREATE INDEX games_by_player2 ON games(player2);
CREATE TABLE applied_requests (
    nonce TEXT PRIMARY KEY,
    route TEXT NOT NULL,
    status INTEGER NOT NULL,
    reply BLOB NOT NULL,
    created_at INTEGER NOT NULL
);
)sql",
    // 2: applied requests are matched by nonce, caller, route and body, their replies are kept without
    // session tokens, and they expire. The rows of version 1 held tokens in the clear: they are dropped.
    R"sql(
DROP TABLE applied_requests;
CREATE TABLE applied_requests (
    nonce TEXT PRIMARY KEY,
    caller INTEGER NOT NULL,
    route TEXT NOT NULL,
    body_hash BLOB NOT NULL,
    status INTEGER NOT NULL,
    reply BLOB NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX applied_requests_by_age ON applied_requests(created_at);
)sql",
    // 3: the finished games each player has taken off their own list.
    R"sql(
CREATE TABLE hidden_games (
    user_id INTEGER NOT NULL REFERENCES users(id),
    game_id TEXT NOT NULL REFERENCES games(id),
    PRIMARY KEY (user_id, game_id)
);
)sql",
    // 4: what each player owns, and the store transactions already credited (a store's transaction id is credited
    // once, whoever posts it again).
    R"sql(
CREATE TABLE inventory (
    user_id INTEGER NOT NULL REFERENCES users(id),
    commodity_key TEXT NOT NULL,
    count INTEGER NOT NULL,
    modified_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, commodity_key)
);
CREATE TABLE purchases (
    transaction_id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    listing TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
)sql",
    // 5: the push token of each player's latest device open, which pushes about their games are sent to. A
    // token belongs to one player at a time.
    R"sql(
ALTER TABLE users ADD COLUMN push_token TEXT;
CREATE UNIQUE INDEX users_by_push_token ON users(push_token);
)sql",
};

void Check(sqlite3* db, int rc, const char* what)
{
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        return;
    const std::string message = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        throw DatabaseBusy(message);
    throw DatabaseError(message);
}

constexpr std::chrono::milliseconds BusyPollInterval {5};

struct Statement {
    sqlite3_stmt* Handle = nullptr;
    ~Statement() { sqlite3_finalize(Handle); }
};

void Bind(sqlite3* db, sqlite3_stmt* statement, const std::vector<SqlValue>& parameters)
{
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        const SqlValue& value = parameters[i];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(value))
            rc = sqlite3_bind_null(statement, index);
        else if (const auto* number = std::get_if<std::int64_t>(&value))
            rc = sqlite3_bind_int64(statement, index, *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            rc = sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        else {
            const auto& blob = std::get<std::vector<std::uint8_t>>(value);
            rc = sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_TRANSIENT);
        }
        Check(db, rc, "bind");
    }
}

} // namespace

std::int64_t SqlRow::Int(std::size_t i) const
{
    const auto* value = std::get_if<std::int64_t>(&Columns.at(i));
    return value ? *value : 0;
}

std::string SqlRow::Text(std::size_t i) const
{
    const auto* value = std::get_if<std::string>(&Columns.at(i));
    return value ? *value : std::string();
}

std::vector<std::uint8_t> SqlRow::Blob(std::size_t i) const
{
    const auto* value = std::get_if<std::vector<std::uint8_t>>(&Columns.at(i));
    return value ? *value : std::vector<std::uint8_t>();
}

Database::Database(const std::filesystem::path& file, std::chrono::milliseconds busyWait, std::shared_ptr<ILogger> log)
    : _file(file)
    , _busyWait(busyWait)
    , _log(std::move(log))
{
    const int rc = sqlite3_open_v2(
        file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        sqlite3_close(_db);
        _db = nullptr;
        throw DatabaseError("opening the database: " + message);
    }
    sqlite3_busy_handler(_db, &Database::OnBusy, this);
    try {
        Query("PRAGMA journal_mode=WAL");
        Execute("PRAGMA foreign_keys=ON");
        Execute("PRAGMA synchronous=NORMAL");
        // Expired replies and dropped rows leave no readable bytes behind in the file.
        Execute("PRAGMA secure_delete=ON");
        Migrate();
    } catch (...) {
        sqlite3_close(_db);
        _db = nullptr;
        throw;
    }
}

Database::~Database()
{
    // Every statement is finalized where it ran, so the close always succeeds and checkpoints the WAL.
    sqlite3_close(_db);
}

std::vector<SqlRow> Database::Query(std::string_view sql, const std::vector<SqlValue>& parameters)
{
    Statement statement;
    Check(
        _db, sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &statement.Handle, nullptr), "prepare");
    Bind(_db, statement.Handle, parameters);
    std::vector<SqlRow> rows;
    for (;;) {
        const int rc = sqlite3_step(statement.Handle);
        if (rc == SQLITE_DONE)
            break;
        Check(_db, rc, "step");
        SqlRow row;
        const int columns = sqlite3_column_count(statement.Handle);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement.Handle, c)) {
            case SQLITE_INTEGER:
                row.Columns.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement.Handle, c)));
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Handle, c));
                row.Columns.emplace_back(
                    std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement.Handle, c))));
                break;
            }
            case SQLITE_BLOB: {
                const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement.Handle, c));
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement.Handle, c));
                row.Columns.emplace_back(
                    data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>());
                break;
            }
            default:
                row.Columns.emplace_back(nullptr);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<SqlRow> Database::QueryOne(std::string_view sql, const std::vector<SqlValue>& parameters)
{
    auto rows = Query(sql, parameters);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

int Database::Execute(std::string_view sql, const std::vector<SqlValue>& parameters)
{
    Query(sql, parameters);
    return sqlite3_changes(_db);
}

std::int64_t Database::LastInsertId() const
{
    return sqlite3_last_insert_rowid(_db);
}

// SQLite's own time-out cannot say that it is waiting; this one logs the first wait of a statement,
// then polls until the lock is free or the busy wait is over.
int Database::OnBusy(void* self, int attempts)
{
    auto& db = *static_cast<Database*>(self);
    const auto waited = BusyPollInterval * attempts;
    if (waited >= db._busyWait)
        return 0;
    if (attempts == 0 && db._log)
        db._log->Warn("the database is locked by another connection; waiting up to "
            + std::to_string(db._busyWait.count()) + " ms");
    std::this_thread::sleep_for(BusyPollInterval);
    return 1;
}

void Database::CheckFileIsInPlace()
{
    int moved = 0;
    if (!_fileLost && sqlite3_file_control(_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0) {
        _fileLost = true;
        if (_log)
            _log->Error("the database file " + _file.string()
                + " was deleted or replaced; every request fails until the server is restarted");
    }
    if (_fileLost)
        throw DatabaseError("the database file was deleted or replaced while the server ran");
}

bool Database::InTransaction(const std::function<bool()>& work)
{
    CheckFileIsInPlace();
    Execute("BEGIN IMMEDIATE");
    bool commit = false;
    try {
        commit = work();
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    Execute(commit ? "COMMIT" : "ROLLBACK");
    return commit;
}

int Database::SchemaVersion()
{
    return static_cast<int>(QueryOne("PRAGMA user_version")->Int(0));
}

int Database::LatestSchemaVersion()
{
    return static_cast<int>(Migrations.size());
}

std::string Database::JournalMode()
{
    return QueryOne("PRAGMA journal_mode")->Text(0);
}

void Database::Migrate()
{
    const int current = SchemaVersion();
    if (current > LatestSchemaVersion())
        throw DatabaseError("the database was written by a newer server (schema " + std::to_string(current) + ")");
    for (int version = current + 1; version <= LatestSchemaVersion(); ++version) {
        InTransaction([&] {
            const std::string_view script = Migrations[static_cast<std::size_t>(version - 1)];
            char* message = nullptr;
            const std::string text(script);
            const int rc = sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &message);
            if (rc != SQLITE_OK) {
                std::string reason = message ? message : "unknown";
                sqlite3_free(message);
                throw DatabaseError("migration " + std::to_string(version) + ": " + reason);
            }
            // PRAGMA takes no parameters; the value is our own integer.
            Execute("PRAGMA user_version=" + std::to_string(version));
            return true;
        });
    }
}

} // namespace ruvo::devserver
