// The options that show or move the player's records instead of playing:
// --stats prints the statistics, --export FILE writes the records' code
// (to standard output for "-"), --import FILE merges a code into the
// records kept here. Read with the other options; run before any window.
#pragma once

#include <string>

#include "game/state/language.h"
#include "game/stats/records_code.h"
#include "shell/set_choice.h"

OptionTaken ParseRecordOption(int argc, char** argv, int& i, std::string& error);
bool RecordCommandChosen();
// Runs the chosen command in the working folder; the program's exit code.
int RunRecordCommand(Language language);
void ResetRecordOptions();

const char* RecordUsageText(Language language);

// What an import of `code` says, and whether it was taken (the page's
// field uses it too). `locked`: the caller holds the folder's lock.
bool ImportRecordsCode(const std::string& code, Language language, std::string& message, bool locked);
