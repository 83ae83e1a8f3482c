// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "whirlomat/conversions.h"

namespace whirlomat {
namespace {

// Checks how text becomes a number and a number becomes text: the number at the start of a text,
// its rounding and clamping into a timer interval, and the text of digits and products. The first
// rule runs from a table with one named test per row; the other tests loop over local rows or
// compare directly. Doubles are compared exactly, so a last-bit error fails. The test that
// switches the numeric locale must restore it, because the whole process shares that setting.
struct LeadingNumberCase {
    friend void PrintTo(const LeadingNumberCase& c, std::ostream* os) { *os << c.name; }
    // Also the suffix of the generated test's name, so it must be unique in the table and use only
    // ASCII letters, digits and underscores.
    const char* name;
    std::string text;
    double value;
};

class LeadingNumberRule : public ::testing::TestWithParam<LeadingNumberCase> {};

TEST_P(LeadingNumberRule, ReadsTheNumberAtTheStartOfTheText) {
    const auto& c = GetParam();
    // A digit just past the text's end, where no reading may reach.
    const std::string followed = c.text + "9";
    // For "1e" the buffer holds "1e9", so a reader that ran past the view would return 1000000000
    // instead of 1; for the empty text it would return 9 instead of 0.
    EXPECT_EQ(leadingNumber(std::string_view(followed).substr(0, c.text.size())), c.value)
        << "text: \"" << c.text << "\"";
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Some rows differ from strtod, which accepts "inf" and "nan", reads "0x10" as 16 and stops "1 e
// 2" at 1; here they give 0, 0, 0 and 100. An exponent without digits is dropped and the part
// before it kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberRule,
    ::testing::Values(
        LeadingNumberCase{"plain", "23", 23}, LeadingNumberCase{"trailing_unit", "23ms", 23},
        LeadingNumberCase{"blanks_around_and_between_digits", " 2 3 ", 23},
        LeadingNumberCase{"tabs_and_line_feeds_skipped", "\t2\n3", 23},
        LeadingNumberCase{"carriage_return_ends_it", "2\r3", 2}, LeadingNumberCase{"empty", "", 0},
        LeadingNumberCase{"blanks_only", "   ", 0},
        LeadingNumberCase{"starts_with_letter", "abc", 0},
        LeadingNumberCase{"comma_ends_the_number", "1,5", 1},
        LeadingNumberCase{"decimal_point", "1.5", 1.5},
        LeadingNumberCase{"point_before_first_digit", ".07", 0.07},
        LeadingNumberCase{"second_point_ends_it", "1.2.3", 1.2},
        LeadingNumberCase{"exponent", "1e2", 100},
        LeadingNumberCase{"capital_exponent", "1E2", 100},
        LeadingNumberCase{"negative_exponent", "5e-1", 0.5},
        LeadingNumberCase{"blank_inside_exponent", "1 e 2", 100},
        LeadingNumberCase{"exponent_without_digits", "1e", 1},
        LeadingNumberCase{"exponent_sign_without_digits", "1e+", 1},
        LeadingNumberCase{"negative", "-5", -5}, LeadingNumberCase{"plus_sign", "+7", 7},
        LeadingNumberCase{"blank_after_sign", "- 5", -5}, LeadingNumberCase{"sign_alone", "-", 0},
        LeadingNumberCase{"point_alone", ".", 0}, LeadingNumberCase{"two_signs", "+-3", 0},
        LeadingNumberCase{"leading_zeros", "0093", 93},
        LeadingNumberCase{"hex_prefix_is_not_a_number", "&H10", 0},
        LeadingNumberCase{"octal_prefix_is_not_a_number", "&O17", 0},
        LeadingNumberCase{"c_hex_reads_the_zero", "0x10", 0},
        LeadingNumberCase{"arabic_indic_digits", "\xd9\xa1\xd9\xa2", 0},
        LeadingNumberCase{"fullwidth_digits", "\xef\xbc\x91\xef\xbc\x92", 0},
        LeadingNumberCase{"ascii_then_fullwidth", "3\xef\xbc\x91", 3},
        LeadingNumberCase{"beyond_double_range", "9e999", kInf},
        LeadingNumberCase{"negative_beyond_range", "-9e999", -kInf},
        LeadingNumberCase{"below_double_range", "1e-400", 0},
        LeadingNumberCase{"infinity_word_is_not_a_number", "inf", 0},
        LeadingNumberCase{"nan_word_is_not_a_number", "nan", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeadingNumberRule, IgnoresTheLocalesDecimalSeparator) {
    // A desktop session in a comma locale must not change what "1.5" means. `tools/deps test`
    // generates this locale; without it the rule would go untested, so that is a failure.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string the query returned.
    const std::string saved = previous ? previous : "C";
    // Leaving the test here needs no restore, since a failed setlocale changes nothing. The checks
    // below are EXPECTs, so a failing one still reaches the restore at the end.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
        << "no de_DE.UTF-8 locale: run tools/deps test";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(leadingNumber("1.5"), 1.5);
    EXPECT_EQ(leadingNumber("1,5"), 1);
    EXPECT_EQ(productText(1.5), "1.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(WholeMilliseconds, RoundsTiesToEvenAndClampsIntoTheTimerRange) {
    struct Row {
        double value;
        int milliseconds;
    };
    // A tie goes to the even neighbour: 22.5 falls to 22 but 23.5 rises to 24. Results stay within
    // 0 to 65535, infinities included.
    const Row rows[] = {{22.5, 22},     {23.5, 24},       {0.4, 0},         {0.5, 0},
                        {1.5, 2},       {93.6, 94},       {-0.4, 0},        {-5, 0},
                        {65535, 65535}, {65534.5, 65534}, {65535.4, 65535}, {65536, 65535},
                        {1e9, 65535},   {kInf, 65535},    {-kInf, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(wholeMilliseconds(row.value), row.milliseconds) << "value " << row.value;
}

// The text is read first and the number rounded and clamped after: "9e999" reads as infinity,
// which becomes 65535.
TEST(WholeMilliseconds, IntervalOfTextCombinesBothRules) {
    EXPECT_EQ(intervalOfText("22.5"), 22);
    EXPECT_EQ(intervalOfText("23.5"), 24);
    EXPECT_EQ(intervalOfText("50ms"), 50);
    EXPECT_EQ(intervalOfText(""), 0);
    EXPECT_EQ(intervalOfText("-5"), 0);
    EXPECT_EQ(intervalOfText("1e9"), 65535);
    EXPECT_EQ(intervalOfText("9e999"), 65535);
}

TEST(DigitText, IsPlainDecimalWithoutFilling) {
    EXPECT_EQ(digitText(0), "0");
    EXPECT_EQ(digitText(7), "7");
    EXPECT_EQ(digitText(9), "9");
    EXPECT_EQ(digitText(10), "10");
    EXPECT_EQ(digitText(250), "250");
    EXPECT_EQ(digitText(-5), "-5");
    EXPECT_EQ(captionValue("0"), 0);
    EXPECT_EQ(captionValue("9"), 9);
}

TEST(ProductText, FollowsTheGeneralFormatWith15SignificantDigits) {
    struct Row {
        double value;
        const char* text;
    };
    // Plain digits run up to 999999999999999; 1e15 needs a sixteenth and switches to an exponent
    // of at least two digits. On the small side 0.0001 stays plain and 1e-5 becomes "1E-05".
    // Negative zero loses its sign.
    const Row rows[] = {
        {456765, "456765"},
        {0, "0"},
        {-0.0, "0"},
        {37, "37"},
        {18517.5, "18517.5"},
        {12345 * 0.07, "864.15"},
        {-24690, "-24690"},
        {12345000000000, "12345000000000"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {9e19, "9E+19"},
        {123456789.0 * 123456789.0, "1.52415787501905E+16"},
        {1e-5, "1E-05"},
        {1e-9 * 0.01, "1E-11"},
        {0.0001, "0.0001"},
        {0.05, "0.05"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.5e-7, "-2.5E-07"},
        {1e300 * 1e8, "1E+308"},
        {4.9e-324, "4.94065645841247E-324"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(productText(row.value), row.text) << row.value;
}

}  // namespace
}  // namespace whirlomat
