// The set options as main() takes them (ParseOptions, then ChooseLevelSet)
// in a temporary game folder, and folders of level files to choose.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_platform.h"

class SetChoiceFixture : public ::testing::Test {
public:
    // The error text of the command line `args`; empty when the set is chosen.
    static std::string Choose(std::vector<const char*> args);
    // A folder with Level.K for each K of `levels`, each holding `text`.
    static void MakeLevels(const std::string& dir, const std::vector<int>& levels, const std::string& text);

protected:
    void SetUp() override;
    void TearDown() override;

    TempWorkingDir work_{true};
};

// 1 .. n.
std::vector<int> Range(int n);
