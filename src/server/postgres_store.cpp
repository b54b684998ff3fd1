// The world table in PostgreSQL, for many server processes on many
// machines: a pool of connections; one that breaks (the database restarts)
// is dropped, the caller gets 503, and the next call connects afresh.
#include <libpq-fe.h>

#include <condition_variable>
#include <mutex>
#include <type_traits>
#include <vector>

#include "server/store.h"

namespace {

// Store methods hand their queries to Use as a lambda; it borrows a Connection from the pool, runs
// the lambda and puts the connection back, or drops it if it broke. Run sends the SQL and turns a
// failure into a StoreError whose flag tells an unavailable database from a refused statement. The
// idle list and the open count are shared between threads and change under one mutex, while
// queries run outside it. The constructor migrates the schema along the same path, before the
// store can be used. Add and the migration work inside a Transaction, which undoes them unless
// Commit was reached.
constexpr size_t MaxConnections = 16;
constexpr long MigrationLock = 0x7a1701;   // one server migrates at a time

// Entry n-1 takes a schema from version n-1 to n. A database already at version 1 skips entry 0,
// so an edit to an old entry does not reach it; a new step goes at the end, with SchemaVersion
// raised to match.
const char* const Migrations[] = {
    // 1: the table and its order.
    "CREATE TABLE scores ("
    " id BIGSERIAL PRIMARY KEY,"
    " day TEXT NOT NULL, name TEXT NOT NULL, points INTEGER NOT NULL, level INTEGER NOT NULL,"
    " ending TEXT NOT NULL, recording TEXT NOT NULL, hash TEXT NOT NULL UNIQUE, version TEXT NOT NULL,"
    " created TIMESTAMPTZ NOT NULL DEFAULT now());"
    "CREATE INDEX scores_table ON scores (day, points DESC, id);",
};

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

class Connection {
public:
    explicit Connection(const std::string& url) : conn_(PQconnectdb(url.c_str()))
    {
        // libpq hands back an object even when the connection fails, and the destructor does not
        // run when the constructor throws, so it is freed here. The message lives in that object
        // and is copied first.
        if (PQstatus(conn_) != CONNECTION_OK) {
            const std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
            PQfinish(conn_);
            throw StoreError("postgresql: " + why, true);
        }
    }
    ~Connection() { PQfinish(conn_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Broken() const { return PQstatus(conn_) != CONNECTION_OK; }

    // A statement with $1.. parameters, all sent as text; without
    // parameters several statements (a migration).
    Result Run(const char* sql, const std::vector<std::string>& params = {})
    {
        std::vector<const char*> values;
        for (const auto& param : params)
            values.push_back(param.c_str());
        // Result owns the answer before its status is looked at, so the throw below frees it too.
        Result result(params.empty() ? PQexec(conn_, sql)
                                     : PQexecParams(conn_, sql, static_cast<int>(values.size()), nullptr,
                                                    values.data(), nullptr, nullptr, 0),
                      PQclear);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            // A lost link brings no SQLSTATE; the code is then empty and Broken() decides. With
            // one, rfind at position 0 tests just the start: "57P01" counts as unavailable,
            // "23505" does not.
            const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
            const std::string code = state ? state : "";
            // Connection faults (08...), shut-downs (57P..) and a lost link.
            const bool unavailable = Broken() || code.rfind("08", 0) == 0 || code.rfind("57P", 0) == 0;
            throw StoreError("postgresql: " + std::string(PQerrorMessage(conn_)), unavailable);
        }
        return result;
    }

private:
    PGconn* conn_;
};

std::string Text(const Result& result, int row, int column) { return PQgetvalue(result.get(), row, column); }
int64_t Int(const Result& result, int row, int column) { return std::stoll(Text(result, row, column)); }

// Reads by position, so the order of the columns in RowColumns must match these indexes.
ScoreRow ReadRow(const Result& r, int row)
{
    return ScoreRow{Int(r, row, 0), Text(r, row, 1), Text(r, row, 2), static_cast<int>(Int(r, row, 3)),
                    static_cast<int>(Int(r, row, 4)), Text(r, row, 5)};
}

constexpr const char* RowColumns = "SELECT id, day, name, points, level, ending FROM scores ";

class PostgresStore : public Store {
public:
    explicit PostgresStore(std::string url) : url_(std::move(url))
    {
        Use([](Connection& c) {
            c.Run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
            Transaction t(c);
            // The lock belongs to the transaction and goes with its commit or rollback. The
            // version is read after it, so a server that waited here sees what the one before it
            // migrated.
            c.Run("SELECT pg_advisory_xact_lock($1)", {std::to_string(MigrationLock)});
            const Result at = c.Run("SELECT coalesce(max(version), 0) FROM schema_version");
            const int64_t version = Int(at, 0, 0);
            if (version > SchemaVersion)
                throw StoreError("the database has schema " + std::to_string(version) + ", newer than this program's", false);
            // An empty schema_version gives 0, so a new database starts with next = 1 and
            // Migrations[0]. Each step and its version row are part of one transaction: a failure
            // leaves neither.
            for (int64_t next = version + 1; next <= SchemaVersion; ++next) {
                c.Run(Migrations[next - 1]);
                c.Run("INSERT INTO schema_version (version) VALUES ($1)", {std::to_string(next)});
            }
            t.Commit();
            // Use keeps the result of the work in a variable, so the work must return a value.
            return 0;
        });
    }

    std::pair<int64_t, bool> Add(const NewScore& s) override
    {
        return Use([&](Connection& c) {
            Transaction t(c);
            // The unique hash makes a repeated submission harmless: a conflict inserts nothing and
            // returns no row, and the id of the earlier row is looked up instead. The second value
            // of the outcome is true just for a new row.
            const Result added = c.Run("INSERT INTO scores (day, name, points, level, ending, recording, hash, version)"
                                       " VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (hash) DO NOTHING RETURNING id",
                                       {s.row.day, s.row.name, std::to_string(s.row.points), std::to_string(s.row.level),
                                        s.row.ending, s.recording, s.hash, s.version});
            std::pair<int64_t, bool> outcome{0, PQntuples(added.get()) == 1};
            if (outcome.second) {
                outcome.first = Int(added, 0, 0);
            } else {
                const Result found = c.Run("SELECT id FROM scores WHERE hash = $1", {s.hash});
                if (PQntuples(found.get()) != 1)
                    throw StoreError("postgresql: the row with this recording is missing", false);
                outcome.first = Int(found, 0, 0);
            }
            t.Commit();
            return outcome;
        });
    }

    std::vector<ScoreRow> Top(const std::string& day, int count) override
    {
        return Use([&](Connection& c) {
            // Equal points are ordered by id, so the earlier row stands higher; Place counts by
            // the same rule and must change along with this one.
            const Result r = c.Run((std::string(RowColumns) + "WHERE day = $1 ORDER BY points DESC, id LIMIT $2").c_str(),
                                   {day, std::to_string(count)});
            std::vector<ScoreRow> rows;
            for (int i = 0; i < PQntuples(r.get()); ++i)
                rows.push_back(ReadRow(r, i));
            return rows;
        });
    }

    std::optional<ScoreRow> Row(int64_t id) override
    {
        return Use([&](Connection& c) -> std::optional<ScoreRow> {
            const Result r = c.Run((std::string(RowColumns) + "WHERE id = $1").c_str(), {std::to_string(id)});
            if (PQntuples(r.get()) != 1)
                return std::nullopt;
            return ReadRow(r, 0);
        });
    }

    int Place(const ScoreRow& row) override
    {
        return Use([&](Connection& c) {
            // Counts the rows ahead and adds one. For 500 points and id 7, rows with 600 points
            // (id 9) and 500 points (id 3) are ahead, one with 500 points (id 8) is not: place 3.
            const Result r = c.Run("SELECT count(*) FROM scores WHERE day = $1 AND (points > $2 OR (points = $2 AND id < $3))",
                                   {row.day, std::to_string(row.points), std::to_string(row.id)});
            return static_cast<int>(Int(r, 0, 0)) + 1;
        });
    }

    std::optional<std::string> Recording(int64_t id) override
    {
        return Use([&](Connection& c) -> std::optional<std::string> {
            const Result r = c.Run("SELECT recording FROM scores WHERE id = $1", {std::to_string(id)});
            if (PQntuples(r.get()) != 1)
                return std::nullopt;
            return Text(r, 0, 0);
        });
    }

private:
    // Rolled back unless committed.
    class Transaction {
    public:
        explicit Transaction(Connection& c) : c_(c) { c_.Run("BEGIN"); }
        ~Transaction()
        {
            // On a broken connection there is nobody to send a ROLLBACK to; the server drops the
            // open transaction with the session. A failing ROLLBACK is swallowed because a
            // destructor must not throw during unwinding.
            if (!done_ && !c_.Broken()) {
                try {
                    c_.Run("ROLLBACK");
                } catch (const StoreError&) {
                }
            }
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit()
        {
            // done_ is set after COMMIT has succeeded, so when it throws the destructor still
            // tries to roll back.
            c_.Run("COMMIT");
            done_ = true;
        }

    private:
        Connection& c_;
        bool done_ = false;
    };

    // Runs `work` on a pooled connection; a connection that broke is not
    // given back.
    template <typename Work>
    std::invoke_result_t<Work, Connection&> Use(Work work)
    {
        std::unique_ptr<Connection> c = Take();
        try {
            // A Transaction inside the work is gone by the time this returns or throws, so the
            // connection goes back to the pool with no transaction open.
            auto result = work(*c);
            Give(std::move(c));
            return result;
        } catch (const StoreError&) {
            // A refused statement leaves the connection usable; asking Broken() rather than the
            // error's flag keeps it in the pool.
            if (!c->Broken())
                Give(std::move(c));
            else
                Forget();
            throw;
        }
    }

    std::unique_ptr<Connection> Take()
    {
        std::unique_lock lock(mutex_);
        // With 16 connections lent out, the next caller waits here until Give or Forget signals;
        // there is no time limit.
        freed_.wait(lock, [&] { return !idle_.empty() || open_ < MaxConnections; });
        if (!idle_.empty()) {
            auto c = std::move(idle_.back());
            idle_.pop_back();
            return c;
        }
        // The place is counted before the lock is let go, so other threads cannot exceed the limit
        // while this one connects. Connecting may be slow and must not hold up the pool.
        ++open_;
        lock.unlock();
        try {
            return std::make_unique<Connection>(url_);
        } catch (...) {
            // Without this a failed connect would keep its place, and 16 of them would block
            // callers for good.
            Forget();
            throw;
        }
    }

    void Give(std::unique_ptr<Connection> c)
    {
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(c));
        freed_.notify_one();
    }

    void Forget()
    {
        const std::lock_guard lock(mutex_);
        // Frees a place, not a connection: the woken caller finds open_ below the limit and
        // connects afresh.
        --open_;
        freed_.notify_one();
    }

    std::string url_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<Connection>> idle_;
    // Counts idle and lent connections and those still being made, so it can be larger than
    // idle_.size().
    size_t open_ = 0;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& url) { return std::make_unique<PostgresStore>(url); }
