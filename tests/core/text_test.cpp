// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TimeText.h"
#include "support/ParityCases.h"

#include <gtest/gtest.h>

using namespace wh;

namespace {

class IsoTime : public testing::TestWithParam<test::TimeCase> {};

TEST_P(IsoTime, IsTheTextTheCommandLinePrints) {
    EXPECT_EQ(isoDateTimeUtc(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

INSTANTIATE_TEST_SUITE_P(Times, IsoTime, testing::ValuesIn(test::timeCases()));

} // namespace
