/*
 * Pins down how text becomes numbers and numbers become text. Val reads as much as it can from the
 * start of a string, toNumber accepts a string only as a whole, CInt and CLng round and
 * range-check, and numberToText gives the standard form. Tables of cases are compared for exact
 * equality, and the text of a failing row is printed with it. Errors are provoked in a lambda
 * passed to errorOf, which hands back the code to compare.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeError.h"
#include "support/TestFiles.h"

using namespace kv;
using namespace kv::test;

namespace {

struct TextCase {
    const char* text;
    double expected;
};

}  // namespace

// Blanks, tabs and line feeds are skipped even between digits, so "\t1\n2" reads as 12, but a
// carriage return ends the number. An exponent counts only with digits after it: "1e+" is 1. Hex
// values of up to 16 bits are signed, so &HFFFF is -1, while a trailing & widens it to 65535.
TEST(NumbersVal, ReadsTheNumberAtTheStart) {
    const TextCase cases[] = {
        {"12ab", 12},       {"  3 4", 34},     {"abc", 0},       {"-1.5e2x", -150}, {".5", 0.5},
        {"", 0},            {"+7", 7},         {"--5", 0},       {"- 5", -5},       {"1.2.3", 1.2},
        {"1e", 1},          {"1e+", 1},        {"2D3", 2000},    {"2.5E-1", 0.25},  {"\t1\n2", 12},
        {"1\r2", 1},        {"5.", 5},         {".", 0},         {"1,000", 1},      {"&H1F", 31},
        {"&h ff", 255},     {"&O17", 15},      {"&17", 15},      {"&HFFFF", -1},    {"&HFFFF&", 65535},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&H", 0},        {"&Hxyz", 0},      {"3000.5", 3000.5},
    };
    for (const auto& c : cases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// A number too large raises overflow, as does a hex value needing 33 bits, but one too small for a
// double quietly becomes 0.
TEST(NumbersVal, OverflowsBeyondTheRanges) {
    EXPECT_EQ(errorOf([] { Val(QStringLiteral("1e400")); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { Val(QStringLiteral("&H100000000")); }), ErrOverflow);
    EXPECT_EQ(Val(QStringLiteral("1e-400")), 0);
}

TEST(NumbersStrict, AcceptsOnlyAWholeNumber) {
    const TextCase good[] = {{"1837", 1837}, {" 50 ", 50},  {"-3", -3},     {"3000.5", 3000.5},
                             {"+.5", 0.5},   {"5.", 5},     {"1e3", 1000},  {"2.5D-1", 0.25},
                             {"\t8\t", 8}};
    for (const auto& c : good) EXPECT_EQ(toNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
    // Several of these are readable by Val, such as "12ab", "1,000" and "&H1F"; here trailing
    // text, inner blanks and the hex prefix all raise a type mismatch.
    const char* bad[] = {"12ab", "", "   ", "1,000", "$5", "1 000", "- 3", ".", "1e", "1.2.3", "&H1F", "abc"};
    for (const char* text : bad)
        EXPECT_EQ(errorOf([&] { toNumber(QString::fromUtf8(text)); }), ErrTypeMismatch) << text;
    EXPECT_EQ(errorOf([] { toNumber(QStringLiteral("1e999")); }), ErrOverflow);
}

// A tie goes to the even neighbour, so 32766.5 gives 32766, and both 1.5 and 2.5 give 2.
TEST(NumbersConversion, RoundsHalfToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},   {-0.5, 0},   {-1.5, -2},
                                            {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {32766.5, 32766}};
    for (auto [v, expected] : cases) {
        EXPECT_EQ(CInt(v), expected) << v;
        EXPECT_EQ(CLng(v), expected) << v;
    }
}

// The range applies to the rounded value: 32767.4 becomes 32767 and fits, whereas 32767.5 ties to
// 32768 and overflows. At the other end -32768.5 ties to -32768 and still fits.
TEST(NumbersConversion, RaisesOverflowInsteadOfWrapping) {
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.5), -32768);
    EXPECT_EQ(errorOf([] { CInt(32767.5); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { CInt(-32769); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { CInt(NAN); }), ErrOverflow);
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { CLng(1e300); }), ErrOverflow);
}

TEST(NumbersConversion, TextGoesThroughTheStrictConversion) {
    EXPECT_EQ(CInt(QStringLiteral(" 12.5 ")), 12);
    EXPECT_EQ(CLng(QStringLiteral("16777215")), 16777215);
    EXPECT_EQ(errorOf([] { CInt(QStringLiteral("12ab")); }), ErrTypeMismatch);
    // 40000 is a valid number, so it passes the text stage and fails only on the 16-bit range.
    EXPECT_EQ(errorOf([] { CInt(QStringLiteral("40000")); }), ErrOverflow);
}

// Doubles keep 15 significant digits and singles 7. The exponent form starts where the whole part
// outgrows those digits: 1e14 is written out and 1e15 is not, and the eight digits of 16777216
// become 1.677722E+07 as a single. Negative zero loses its sign.
TEST(NumbersText, StandardForm) {
    const std::pair<double, const char*> doubles[] = {
        {12.5, "12.5"},   {0.5, "0.5"},    {-3, "-3"},        {100, "100"},
        {-0.0, "0"},      {1e20, "1E+20"}, {1e-5, "1E-05"},   {0.0001, "0.0001"},
        {1.0 / 3, "0.333333333333333"},    {1e14, "100000000000000"},
        {1e15, "1E+15"},  {-2147483648.0, "-2147483648"}, {123456789012345678.0, "1.23456789012346E+17"},
        {1.5e-7, "1.5E-07"}};
    for (auto [v, text] : doubles) EXPECT_EQ(numberToText(v), QString::fromLatin1(text)) << text;
    const std::pair<float, const char*> singles[] = {
        {0.1f, "0.1"}, {12.5f, "12.5"}, {1.0f / 3, "0.3333333"}, {16777216.0f, "1.677722E+07"}, {1234567.0f, "1234567"}};
    for (auto [v, text] : singles) EXPECT_EQ(numberToText(v, true), QString::fromLatin1(text)) << text;
}
