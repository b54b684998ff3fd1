// The API's routes. Every answer is JSON but a recording's text; a refusal
// names its reason as a code the page translates, and in words.
#include "server/api.h"

#include <openssl/evp.h>

#include <chrono>
#include <cstdio>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "game/puzzles/puzzle_set.h"
#include "platform/platform.h"
#include "server/submission.h"

using nlohmann::json;

namespace {

// Turns HTTP requests into store calls and JSON replies. A submitted game goes through parsing,
// the day window, the recording check and a replay in a child process before a row is added; the
// reads go to the store, the day's table through a cache first. Handlers share the store, the
// settings, a semaphore that bounds replays running at once, and the cache, which a submission
// clears after its row is added. Store calls run inside Guarded, so that a StoreError becomes a
// JSON refusal.
constexpr int MaxTopCount = 100;

void Answer(httplib::Response& response, int status, const json& body)
{
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, const std::string& reason, const std::string& message)
{
    Answer(response, status, {{"error", reason}, {"message", message}});
}

// Maps reason codes from the parser, the recording check and the replay to a status. A code not
// listed gives 422: the request was readable but its content is refused. Codes such as "busy" or
// "not_found" don't pass through here; their callers give the status themselves.
int StatusOf(const std::string& reason)
{
    if (reason == "bad_request")
        return 400;
    if (reason == "too_large")
        return 413;
    if (reason == "replay_failed")
        return 500;
    return 422;
}

// The place is no part of the row, so the caller supplies it: by counting in a list, or from
// Store::Place for a single row.
json RowJson(const ScoreRow& row, int place)
{
    return {{"id", row.id},         {"day", row.day},       {"name", row.name}, {"points", row.points},
            {"level", row.level},   {"ending", row.ending}, {"place", place}};
}

std::optional<std::chrono::sys_days> DayOf(const std::string& day)
{
    int y = 0, m = 0, d = 0;
    // ValidDate runs first, so sscanf sees nothing but checked text. %d reads "08" as 8, where %i
    // would take the leading zero for octal.
    if (!ValidDate(day) || std::sscanf(day.c_str(), "%d-%d-%d", &y, &m, &d) != 3)
        return std::nullopt;
    // As a count of days, dates can be compared and shifted across month and year ends without
    // calendar arithmetic.
    return std::chrono::sys_days{std::chrono::year{y} / m / d};
}

// Runs `body`; a store that cannot be reached gives 503, any other fault 500.
template <typename Body>
void Guarded(httplib::Response& response, Body body)
{
    try {
        body();
    } catch (const StoreError& error) {
        // The store's own text goes to stderr; the client gets a fixed message, so details of the
        // database stay out of the reply.
        std::fprintf(stderr, "talvoro-server: %s\n", error.what());
        if (error.unavailable)
            response.set_header("Retry-After", "2");
        Refuse(response, error.unavailable ? 503 : 500, error.unavailable ? "unavailable" : "store",
               error.unavailable ? "the table cannot be reached now, try again soon" : "the table could not be written");
    }
}

}  // namespace

bool DayOpen(const std::string& day, const std::string& today, int daysBack)
{
    const auto asked = DayOf(day);
    const auto now = DayOf(today);
    // Both ends are included: with daysBack 7 and today the 10th, the 3rd to the 11th are open. A
    // date that DayOf rejects, on either side, makes the day closed.
    return asked && now && *asked <= *now + std::chrono::days{1} && *asked >= *now - std::chrono::days{daysBack};
}

std::string RecordingHash(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* const hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xA7 gives 10, 'a', then 7, '7'. The 32 bytes of SHA-256 become 64
        // characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// The semaphore reads settings_, not the moved-from parameter, which relies on settings_ being
// declared before replays_ in the class. At least one permit is given; with none, each submission
// reaching the replay would wait and be refused as busy.
Api::Api(Store& store, ApiSettings settings)
    : store_(store), settings_(std::move(settings)), replays_(std::max(1, settings_.replaysAtOnce))
{
}

void Api::Route(httplib::Server& server)
{
    server.Post("/api/scores", [this](const httplib::Request& request, httplib::Response& response) {
        Submission submission;
        std::string reason, message;
        if (!ParseSubmission(request.body, submission, reason, message))
            return Refuse(response, StatusOf(reason), reason, message);
        if (!DayOpen(submission.day, LocalToday(), settings_.daysBack))
            return Refuse(response, 422, "day", "the puzzle of " + submission.day + " is not open for the table");
        std::string script;
        // Still cheap: an empty reason lets the recording through, with `script` filled for the
        // replay. The same variable then takes the replay's outcome, where `ok` decides.
        ReplayResult result = CheckRecording(submission.recording, submission.day, settings_.version,
                                             settings_.recording, script);
        if (!result.reason.empty())
            return Refuse(response, StatusOf(result.reason), result.reason, result.message);
        // Waits up to ten seconds for a permit, holding this request's thread meanwhile, then asks
        // the client to come back.
        if (!replays_.try_acquire_for(std::chrono::seconds(10)))
            return Refuse(response, 503, "busy", "too many games are being checked, try again soon");
        result = ReplayInChild(script, submission.table, submission.day, settings_.dataDir, settings_.replay);
        replays_.release();
        if (!result.ok)
            return Refuse(response, StatusOf(result.reason), result.reason, result.message);
        Guarded(response, [&] {
            // Points, level and ending come from the replay, never from what the client claims;
            // the submission gives the day, the name and the recording.
            NewScore score{{0, submission.day, submission.name, result.points, result.level, result.ending},
                           submission.recording, RecordingHash(submission.recording), settings_.version};
            const auto [id, added] = store_.Add(score);
            // Cleared after Add, so that a table read from here on finds the new row in the store.
            // If Add throws, the cache stays as it was.
            top_.Clear();
            const auto row = store_.Row(id);
            Answer(response, added ? 201 : 200, {{"score", RowJson(*row, store_.Place(*row))}, {"new", added}});
        });
    });
    server.Get("/api/scores", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string day = request.get_param_value("day");
        if (!ValidDate(day))
            return Refuse(response, 400, "day", "the day must be YYYY-MM-DD");
        int count = 10;
        if (request.has_param("count")) {
            const std::string text = request.get_param_value("count");
            // At most three digits and nothing else, so stoi can neither throw nor overflow. "007"
            // gives 7; "", "-5" and "1000" give 0, which the range check refuses. Without the
            // parameter the count stays 10.
            count = text.size() <= 3 && !text.empty() && text.find_first_not_of("0123456789") == std::string::npos
                        ? std::stoi(text) : 0;
            if (count < 1 || count > MaxTopCount)
                return Refuse(response, 400, "bad_request", "count is 1 to 100");
        }
        const auto asked = TopCache::Clock::now();
        if (const auto kept = top_.Find(day, count, asked)) {
            response.set_header("Cache-Control", "no-store");
            return response.set_content(*kept, "application/json");
        }
        // Taken before the store is read, so that Keep gets a generation no newer than the rows; a
        // submission may clear the cache in between.
        const unsigned generation = top_.Generation();
        Guarded(response, [&] {
            json rows = json::array();
            int place = 0;
            for (const ScoreRow& row : store_.Top(day, count))
                rows.push_back(RowJson(row, ++place));
            Answer(response, 200, {{"day", day}, {"scores", rows}});
            // Reached only when the store call succeeded, so a refusal is never kept. The finished
            // JSON text is stored, and a later hit sends it without building it again.
            top_.Keep(day, count, response.body, asked, generation);
        });
    });
    // Eighteen digits fit in a long long, so stoll can't overflow; a longer id matches no route.
    // The pattern must match the whole path, which keeps "/recording" out of this handler.
    server.Get(R"(/api/scores/(\d{1,18}))", [this](const httplib::Request& request, httplib::Response& response) {
        Guarded(response, [&] {
            const auto row = store_.Row(std::stoll(request.matches[1]));
            if (!row)
                return Refuse(response, 404, "not_found", "no such score");
            Answer(response, 200, {{"score", RowJson(*row, store_.Place(*row))}});
        });
    });
    server.Get(R"(/api/scores/(\d{1,18})/recording)", [this](const httplib::Request& request, httplib::Response& response) {
        Guarded(response, [&] {
            const auto recording = store_.Recording(std::stoll(request.matches[1]));
            if (!recording)
                return Refuse(response, 404, "not_found", "no such score");
            // Set once the recording is found: a refusal goes out with no-store, while the text
            // may be cached for a day.
            response.set_header("Cache-Control", "public, max-age=86400");
            response.set_content(*recording, "text/plain; charset=utf-8");
        });
    });
    server.Get("/api/version", [this](const httplib::Request&, httplib::Response& response) {
        Answer(response, 200, {{"version", settings_.version}});
    });
}
