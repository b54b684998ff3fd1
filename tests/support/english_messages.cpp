// The unit tests read the program's messages in English, as the tools do:
// the game itself chooses its table at start (src/shell/main.cpp). A test
// of another language's lines installs that table and puts this one back.
#include <gtest/gtest.h>

#include "game/texts/texts.h"

namespace {

class EnglishMessages : public ::testing::Environment {
public:
    void SetUp() override { UseMessages(EnglishTexts.messages); }
};

const auto* const installed = ::testing::AddGlobalTestEnvironment(new EnglishMessages);

}  // namespace
