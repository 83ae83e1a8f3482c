// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "whirlomat/intervals_and_product.h"

namespace whirlomat {
namespace {

// Runs pairs of number texts through productOf and compares what it returns with tables of rows.
// The first test takes pairs that have a product text, the second takes pairs whose result is
// infinite or not a number, for which productOf returns nullopt. Each check prints its pair, so a
// failing row can be told from its neighbours.
TEST(Product, IsTheNumberTimesTheMultiplierAsProductText) {
    struct Row {
        const char* number;
        const char* multiplier;
        const char* product;
    };
    // Spaces inside a number are skipped, so "12 34" times 2 is 2468. A text without a number
    // counts as 0, and 1e-300 squared underflows to 0. A product of 14 digits is written out in
    // full, while 9e19 takes an exponent.
    const Row rows[] = {{"12345", "037", "456765"},
                        {"00000", "037", "0"},
                        {"00001", "037", "37"},
                        {"99999", "037", "3699963"},
                        {"99999", "999", "99899001"},
                        {"12345", "1.5", "18517.5"},
                        {"12345", ".07", "864.15"},
                        {"12345", "-2", "-24690"},
                        {"-0", "5", "0"},
                        {"12345", "1e9", "12345000000000"},
                        {"1e10", "9e9", "9E+19"},
                        {"1e-9", ".01", "1E-11"},
                        {"1e-300", "1e-300", "0"},
                        {"12345", "abc", "0"},
                        {"12345", "", "0"},
                        {"12 34", "2", "2468"}};
    for (const Row& row : rows)
        EXPECT_EQ(productOf(row.number, row.multiplier), row.product)
            << row.number << " x " << row.multiplier;
}

// An unreadable multiplier gives "0", but these pairs give no text at all.
TEST(Product, BeyondTheDoubleRangeGivesNoText) {
    struct Row {
        const char* number;
        const char* multiplier;
    };
    const Row rows[] = {{"1e300", "1e9"},   // the multiplication overflows
                        {"-1e300", "1e9"},  // towards minus infinity
                        {"9e999", "037"},   // a factor is already beyond the range
                        {"9e999", "0"},     // infinity times zero is no number
                        {"-9e999", "-1"}};
    for (const Row& row : rows)
        EXPECT_EQ(productOf(row.number, row.multiplier), std::nullopt)
            << row.number << " x " << row.multiplier;
}

}  // namespace
}  // namespace whirlomat
