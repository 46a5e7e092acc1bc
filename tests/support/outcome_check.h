#pragma once
#include <gtest/gtest.h>

#include "common/problem.h"

// For ASSERT_TRUE(Done(...)) on an Outcome or a Result: a failure shows the problem's file, line and text.
template <class Checked>
::testing::AssertionResult Done(const Checked& outcome) {
    if (outcome.ok()) return ::testing::AssertionSuccess();
    const Problem& p = outcome.problem();
    return ::testing::AssertionFailure() << p.file << " line " << p.line << ": " << p.text;
}
