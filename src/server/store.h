// Where the world table is kept: one small interface, a file per database
// (sqlite_store.cpp, postgres_store.cpp). Every call is one transaction.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct ScoreRow {
    int64_t id = 0;
    std::string day;
    std::string name;
    int points = 0;
    int level = 0;
    std::string ending;
};

struct NewScore {
    ScoreRow row;            // without its id
    std::string recording;   // as sent
    std::string hash;        // of the recording: the same recording is one row
    std::string version;
};

// A store that cannot be reached now (the database restarts, say) throws
// this with `unavailable`; the server answers 503 and tries again later.
struct StoreError : std::runtime_error {
    StoreError(const std::string& what, bool unavailableNow) : std::runtime_error(what), unavailable(unavailableNow) {}
    bool unavailable;
};

class Store {
public:
    virtual ~Store() = default;
    // Adds the row, or finds the one with the same recording; its id, and
    // whether it was new.
    virtual std::pair<int64_t, bool> Add(const NewScore& score) = 0;
    // The day's best `count`: most points first, the earlier of equals first.
    virtual std::vector<ScoreRow> Top(const std::string& day, int count) = 0;
    virtual std::optional<ScoreRow> Row(int64_t id) = 0;
    // A row's place on its day's table (1 = first).
    virtual int Place(const ScoreRow& row) = 0;
    virtual std::optional<std::string> Recording(int64_t id) = 0;
};

// The schema's version this program writes; older ones are migrated at start.
constexpr int SchemaVersion = 1;

// A file name opens SQLite, a postgresql:// or postgres:// URL PostgreSQL.
// Throws StoreError when it cannot be opened or migrated.
std::unique_ptr<Store> OpenStore(const std::string& where);
std::unique_ptr<Store> OpenSqliteStore(const std::string& file);
std::unique_ptr<Store> OpenPostgresStore(const std::string& url);
