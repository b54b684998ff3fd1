// libFuzzer target: a submission to the world table as the server reads
// it, the JSON body and the recording's checks (header, script, limits);
// the input is also taken as a recording by itself.
#include <string>
#include <string_view>

#include "server/recording_check.h"
#include "server/submission.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const RecordingLimits limits;
    std::string script;
    CheckRecording(input, "2026-12-18", "1.0.0", limits, script);
    Submission submission;
    std::string reason, message;
    if (ParseSubmission(input, submission, reason, message))
        CheckRecording(submission.recording, submission.day, "1.0.0", limits, script);
    return 0;
}
