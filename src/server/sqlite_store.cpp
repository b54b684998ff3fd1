// The world table in one SQLite file: the default, for a server on one
// machine. WAL with full syncs: an answered submission is on the disk.
#include <sqlite3.h>

#include <mutex>

#include "server/store.h"

namespace {

// Entry n-1 lifts the schema to version n, so the list must be as long as SchemaVersion, and a new
// step goes at the end: databases that already ran an entry do not run it again. AUTOINCREMENT
// keeps ids from being reused, which makes a smaller id mean an earlier row.
const char* const Migrations[] = {
    // 1: the table and its order.
    "CREATE TABLE scores ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " day TEXT NOT NULL, name TEXT NOT NULL, points INTEGER NOT NULL, level INTEGER NOT NULL,"
    " ending TEXT NOT NULL, recording TEXT NOT NULL, hash TEXT NOT NULL UNIQUE, version TEXT NOT NULL,"
    " created TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ','now')));"
    "CREATE INDEX scores_table ON scores (day, points DESC, id);",
};

// Owns one prepared statement and finalizes it on leaving the scope. Parameters count from 1,
// result columns from 0.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db), false);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int at, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string may be gone before Step runs.
        sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int at, int64_t number)
    {
        sqlite3_bind_int64(statement_, at, number);
        return *this;
    }
    // True while there is a row.
    bool Step()
    {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(sqlite3_db_handle(statement_)), false);
    }
    int64_t Int(int column) { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column)
    {
        // Null for an SQL NULL, returned as an empty string. The text is fetched before its byte
        // count, since fetching may convert the value, and is copied because SQLite's pointer does
        // not outlive the next step.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Reads by position: the column order must match RowColumns.
ScoreRow ReadRow(Statement& s)
{
    return ScoreRow{s.Int(0), s.Text(1), s.Text(2), static_cast<int>(s.Int(3)), static_cast<int>(s.Int(4)), s.Text(5)};
}

constexpr const char* RowColumns = "SELECT id, day, name, points, level, ending FROM scores ";

// One connection behind one mutex, which each call on the table holds to its end. Statements are
// declared after the lock, so they are finalized before it is released.
class SqliteStore : public Store {
public:
    explicit SqliteStore(const std::string& file)
    {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreError("cannot open " + file + ": " + why, false);
        }
        sqlite3_busy_timeout(db_, 5000);
        Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        Migrate();
    }
    ~SqliteStore() override { sqlite3_close(db_); }

    std::pair<int64_t, bool> Add(const NewScore& score) override
    {
        const std::lock_guard lock(mutex_);
        Transaction transaction(*this);
        Statement insert(db_, "INSERT INTO scores (day, name, points, level, ending, recording, hash, version)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (hash) DO NOTHING");
        insert.Bind(1, score.row.day).Bind(2, score.row.name).Bind(3, score.row.points).Bind(4, score.row.level);
        insert.Bind(5, score.row.ending).Bind(6, score.recording).Bind(7, score.hash).Bind(8, score.version);
        insert.Step();
        // 1 for a new row, 0 when the hash was already there. This reads the connection's last
        // write, so the lock must still be held and no other write may come between.
        const bool added = sqlite3_changes(db_) == 1;
        Statement find(db_, "SELECT id FROM scores WHERE hash = ?");
        find.Bind(1, score.hash);
        if (!find.Step())
            throw StoreError("sqlite: the row just added is missing", false);
        const int64_t id = find.Int(0);
        transaction.Commit();
        return {id, added};
    }

    std::vector<ScoreRow> Top(const std::string& day, int count) override
    {
        const std::lock_guard lock(mutex_);
        Statement s(db_, (std::string(RowColumns) + "WHERE day = ? ORDER BY points DESC, id LIMIT ?").c_str());
        s.Bind(1, day).Bind(2, count);
        std::vector<ScoreRow> rows;
        while (s.Step())
            rows.push_back(ReadRow(s));
        return rows;
    }

    std::optional<ScoreRow> Row(int64_t id) override
    {
        const std::lock_guard lock(mutex_);
        Statement s(db_, (std::string(RowColumns) + "WHERE id = ?").c_str());
        s.Bind(1, id);
        if (!s.Step())
            return std::nullopt;
        return ReadRow(s);
    }

    // Counts the rows ahead of this one in the order Top uses and adds one. For 500 points and id
    // 7, rows with 600 points, with 500 and id 3, and with 500 and id 9 give a count of 2, so
    // place 3.
    int Place(const ScoreRow& row) override
    {
        const std::lock_guard lock(mutex_);
        Statement s(db_, "SELECT count(*) FROM scores WHERE day = ? AND (points > ? OR (points = ? AND id < ?))");
        s.Bind(1, row.day).Bind(2, row.points).Bind(3, row.points).Bind(4, row.id);
        s.Step();
        return static_cast<int>(s.Int(0)) + 1;
    }

    std::optional<std::string> Recording(int64_t id) override
    {
        const std::lock_guard lock(mutex_);
        Statement s(db_, "SELECT recording FROM scores WHERE id = ?");
        s.Bind(1, id);
        if (!s.Step())
            return std::nullopt;
        return s.Text(0);
    }

private:
    // Rolled back unless committed, so a failure leaves no half row.
    class Transaction {
    public:
        // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here
        // and not halfway through.
        explicit Transaction(SqliteStore& store) : store_(store) { store_.Exec("BEGIN IMMEDIATE"); }
        ~Transaction()
        {
            // Calls SQLite directly, as Exec could throw, and a throw from a destructor ends the
            // program.
            if (!done_)
                sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit()
        {
            store_.Exec("COMMIT");
            done_ = true;
        }

    private:
        SqliteStore& store_;
        bool done_ = false;
    };

    // Takes no lock itself: Add and Migrate reach it with mutex_ held, and locking that twice in
    // one thread is undefined.
    void Exec(const char* sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string why = message ? message : sqlite3_errmsg(db_);
            sqlite3_free(message);
            throw StoreError("sqlite: " + why, false);
        }
    }

    void Migrate()
    {
        const std::lock_guard lock(mutex_);
        Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        Transaction transaction(*this);
        Statement read(db_, "SELECT max(version) FROM schema_version");
        read.Step();
        // max over an empty table is NULL, which reads as 0. A new file thus runs Migrations[0]
        // and notes version 1; opened again, it starts at 1 and runs nothing.
        const int64_t at = read.Int(0);
        if (at > SchemaVersion)
            throw StoreError("the database has schema " + std::to_string(at) + ", newer than this program's", false);
        // Each step and its note share the transaction, so a failure leaves the old version with
        // the old tables.
        for (int64_t next = at + 1; next <= SchemaVersion; ++next) {
            Exec(Migrations[next - 1]);
            Statement note(db_, "INSERT INTO schema_version (version) VALUES (?)");
            note.Bind(1, next).Step();
        }
        transaction.Commit();
    }

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& file) { return std::make_unique<SqliteStore>(file); }
