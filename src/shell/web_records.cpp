// The page's way to the player's records (the browser build only): the
// statistics as JSON for its panel and archive, the export code, the
// import of a code from its field, and the last result to share. The page
// calls these between the game's steps; the import runs under the lock the
// page took for it. What they say is in the page's language (its switch
// may have changed it since the game began), given by its code.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/state/game_state.h"
#include "game/texts/texts.h"
#include "game/stats/calendar.h"
#include "game/stats/stats_file.h"
#include "game/stats/stats_report.h"
#include "platform/platform.h"
#include "shell/game_records.h"
#include "shell/record_options.h"

namespace {

Language PageLanguage(const char* code) { return LanguageFromCode(code ? code : "").value_or(gs.language); }

char* Copy(const std::string& text)
{
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* web_stats_json()
{
    return Copy(StatsJson(ReadStatsFile("", gs.language), DayNumber(LocalToday()).value_or(0)));
}

EMSCRIPTEN_KEEPALIVE char* web_export_code() { return Copy(RecordsCode(GatherRecords("", gs.language))); }

// "1 message" when taken, "0 message" when refused.
EMSCRIPTEN_KEEPALIVE char* web_import_code(const char* code, const char* language)
{
    std::string message;
    const bool taken = ImportRecordsCode(code, PageLanguage(language), message, true);
    return Copy((taken ? "1 " : "0 ") + message);
}

// The last game's result to share; "" before a game of the day or of a seed ended.
EMSCRIPTEN_KEEPALIVE char* web_share_text(const char* language) { return Copy(LastResultToShare(PageLanguage(language))); }
}
