// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence of the core with its parts: the English as the command line
// and the tests read it, and the sentence and parts found again from it, as
// the window does to translate it.

#include "catalog/CoreText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wh {
namespace {

struct Fill {
    const char* format;
    std::vector<std::string> parts;
    std::string english;
};

TEST(CoreText, PutsEachPartInItsPlaceInOnePass) {
    const Fill cases[] = {
        {"%1 already exists. Overwrite it?", {"Hero.chr"}, "Hero.chr already exists. Overwrite it?"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1%1", {"ab"}, "abab"},
        // A part's own placeholder stays as it is.
        {"Discard the changes to %1?", {"%2%1"}, "Discard the changes to %2%1?"},
        // A number with no part, %0, a lone or final % stay.
        {"%1 of %3", {"a", "b"}, "a of %3"},
        {"%0 and 100%", {"a"}, "%0 and 100%"},
        {"%", {}, "%"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8"}, "%9"},
    };
    for (const Fill& c : cases) {
        EXPECT_EQ(substituteParts(c.format, c.parts), c.english) << c.format;
        if (c.parts.size() == 1) {
            EXPECT_EQ(fillText(c.format, {c.parts[0]}), c.english) << c.format;
        }
    }
}

TEST(CoreText, FindsTheSentenceAndPartsOfAFilledText) {
    const char* format = "The record of %1 cannot be edited: %2 It was not imported.";
    const std::string text = fillText(format, {"Maïra", "its item table lies outside the record."});
    const auto found = filledFrom(text);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->format, format); // the marked sentence itself, as the catalogue has it
    EXPECT_EQ(found->parts, (std::vector<std::string>{"Maïra", "its item table lies outside the record."}));
    EXPECT_FALSE(filledFrom("A text no one filled."));
    // The same words from two sentences: the later one is what was shown.
    fillText("%1", {"twice"});
    const auto latest = filledFrom(fillText("tw%1", {"ice"}));
    ASSERT_TRUE(latest);
    EXPECT_STREQ(latest->format, "tw%1");
}

// A text is shown soon after it is made: the last 64 are kept.
TEST(CoreText, KeepsTheLastSixtyFourTexts) {
    const std::string kept = fillText("kept %1", {"first"});
    for (int i = 1; i < 64; ++i)
        fillText("filler %1", {std::to_string(i)});
    EXPECT_TRUE(filledFrom(kept)); // the 64th newest
    fillText("filler %1", {"64"});
    EXPECT_FALSE(filledFrom(kept)); // the 65th
}

} // namespace
} // namespace wh
