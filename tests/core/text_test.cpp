// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TimeText.h"
#include "files/UnicodeText.h"
#include "support/ParityCases.h"

#include <gtest/gtest.h>

using namespace wh;

namespace {

class IsoTime : public testing::TestWithParam<test::TimeCase> {};

TEST_P(IsoTime, IsTheTextTheCommandLinePrints) {
    EXPECT_EQ(isoDateTimeUtc(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

INSTANTIATE_TEST_SUITE_P(Times, IsoTime, testing::ValuesIn(test::timeCases()));

class WholeNumber : public testing::TestWithParam<test::NumberCase> {};

TEST_P(WholeNumber, ReadsAsTheCommandLineReadsIt) {
    const auto& c = GetParam();
    EXPECT_EQ(parseSigned(c.text, c.base), c.asSigned);
    EXPECT_EQ(parseUnsigned(c.text, c.base), c.asUnsigned);
    EXPECT_EQ(parseInt(c.text, c.base), c.asInt);
}

INSTANTIATE_TEST_SUITE_P(Numbers, WholeNumber, testing::ValuesIn(test::numberCases()));

const std::string kNoBreak = "\xC2\xA0", kIdeographicSpace = "\xE3\x80\x80";

TEST(UnicodeText, TrimsAndSimplifiesEveryKindOfWhiteSpace) {
    EXPECT_EQ(trimmedText(kNoBreak + "\t a b \n" + kIdeographicSpace), "a b");
    EXPECT_EQ(trimmedText(" \t "), "");
    EXPECT_EQ(simplifiedText(" Male" + kNoBreak + kNoBreak + "\t Elf "), "Male Elf");
    // Zero width is no space.
    EXPECT_EQ(trimmedText("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");
}

TEST(UnicodeText, MapsCaseAsQtStringsDo) {
    EXPECT_EQ(upperText("sw1h01 stra\xC3\x9F"
                        "e"),
              "SW1H01 STRASSE");
    EXPECT_EQ(upperText("\xC5\xBF\xC4\xB1"), "SI"); // long s and dotless i become ASCII
    EXPECT_EQ(lowerText("\xC4\xB0"), "i\xCC\x87");  // capital I with dot: two characters
    EXPECT_EQ(lowerText("\xE2\x84\xAA"), "k");      // the Kelvin sign
    EXPECT_EQ(lowerText("\xCE\x91\xCE\xA3"), "\xCE\xB1\xCF\x83") << "no final sigma";
    EXPECT_TRUE(equalIgnoringCase("Male Elf", "mALE eLF"));
    EXPECT_TRUE(equalIgnoringCase("\xC5\xBF", "S"));
    EXPECT_FALSE(equalIgnoringCase("stra\xC3\x9F"
                                   "e",
                                   "strasse"))
        << "simple folding";
    EXPECT_FALSE(equalIgnoringCase("ab", "abc"));
}

TEST(UnicodeText, KnowsLettersAndNumbersOfEveryScript) {
    for (char32_t c : {U'a', U'Z', U'7', U'\u00E9', U'\u00B2', U'\u0661', U'\u65E5', U'\U0001D400'})
        EXPECT_TRUE(isLetterOrNumber(c)) << uint32_t(c);
    for (char32_t c : {U'.', U'_', U' ', U'\u20AC', U'\u00A0', U'\U0001F600', char32_t(0x110000)})
        EXPECT_FALSE(isLetterOrNumber(c)) << uint32_t(c);
    EXPECT_TRUE(isSpaceChar(U'\u0085'));
    EXPECT_FALSE(isSpaceChar(U'\u200B'));
}

TEST(UnicodeText, KeepsBytesThatAreNoUtf8) {
    const std::string odd = "a\xFF\xC3 b\x80";
    EXPECT_EQ(upperText(odd), "A\xFF\xC3 B\x80");
    EXPECT_EQ(lowerText("\xFF"
                        "A"),
              "\xFF"
              "a");
    EXPECT_EQ(trimmedText(" \xFF "), "\xFF");
    EXPECT_EQ(simplifiedText("\xFF  \xFE"), "\xFF \xFE");
    EXPECT_FALSE(equalIgnoringCase("\xFF", "\xFE"));
    EXPECT_FALSE(equalIgnoringCase("\xFF", "\xEF\xBF\xBD")) << "a stray byte is not U+FFFD";
    EXPECT_EQ(utf16Units("a\xFF\xF0\x9F\x98\x80"), (std::u16string{u'a', 0xDCFF, 0xD83D, 0xDE00}));
}

TEST(UnicodeText, CarriesGameTextBothWays) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    const std::string text = utf8FromLatin1(all);
    EXPECT_EQ(text.size(), 127u + 2 * 128u);
    EXPECT_EQ(utf8FromLatin1("Zo\xEB"), "Zo\xC3\xAB");
    EXPECT_EQ(latin1FromUtf8(text), all);
    EXPECT_EQ(latin1FromUtf8("\xC3\xBF"), "\xFF") << "the last that fits";
    EXPECT_FALSE(latin1FromUtf8("\xC4\x80")) << "the first that does not";
    EXPECT_FALSE(latin1FromUtf8("a\xFF")) << "a byte that is no UTF-8";
    EXPECT_EQ(latin1FromUtf8(""), "");
}

} // namespace
