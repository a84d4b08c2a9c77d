/*
 * Checks the number kinds a Variant takes on in arithmetic, its comparisons and conversions, and
 * the three states of TriState. Most arithmetic cases are held to both kind and value, because
 * equality is numeric and would not notice a wrong kind. Failing operations go through errorOf,
 * which yields the error code.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/TriState.h"
#include "platform/runtime/Variant.h"
#include "support/TestFiles.h"

using namespace kv;
using namespace kv::test;
using Kind = Variant::Kind;

namespace {

// A plain int makes an Int32 Variant, so the cast is what gives the tests an Int16 operand.
Variant i16(int v) { return Variant(static_cast<std::int16_t>(v)); }

// The result is computed while the table is being built, so an operator that raises would end the
// test before any row is compared.
struct Case {
    const char* what;
    Variant result;
    Kind kind;
    double value;
};

}  // namespace

// Integer results that do not fit move to a wider kind: 200 * 200 is 40000, past 32767, hence
// Int32. Int16 with Single stays Single, but Int32 with Single gives Double. Division gives no
// integer kind, even for integer operands: 7 / 2 is the Single 3.5, or a Double once an Int32
// takes part. Empty behaves as an Int16 zero.
TEST(VariantArithmetic, KindsFollowTheOperandsAndPromoteOnOverflow) {
    const Case cases[] = {
        {"empty + empty", Variant() + Variant(), Kind::Int16, 0},
        {"empty + 16", Variant() + i16(20), Kind::Int16, 20},
        {"16 + 16", i16(235) + i16(20), Kind::Int16, 255},
        {"16 + 16 past 32767", i16(32767) + i16(1), Kind::Int32, 32768},
        {"16 * 16 past 32767", i16(200) * i16(200), Kind::Int32, 40000},
        {"16 - 16 below -32768", i16(-32768) - i16(1), Kind::Int32, -32769},
        {"32 - 16", Variant(255) - i16(20), Kind::Int32, 235},
        {"32 + 32 past 2^31", Variant(2147483647) + Variant(1), Kind::Double, 2147483648.0},
        {"32 * 32 far past 2^31", Variant(2147483647) * Variant(2147483647), Kind::Double,
         2147483647.0 * 2147483647.0},
        {"16 + single", i16(1) + Variant(0.5f), Kind::Single, 1.5},
        {"32 + single", Variant(1) + Variant(0.5f), Kind::Double, 1.5},
        {"single overflow", Variant(3e38f) * i16(10), Kind::Double, 3e38f * 10.0},
        {"16 + double", i16(1) + Variant(0.25), Kind::Double, 1.25},
        {"16 / 16", i16(7) / i16(2), Kind::Single, 3.5},
        {"empty / 16", Variant() / i16(2), Kind::Single, 0},
        {"32 / 16", Variant(7) / i16(2), Kind::Double, 3.5},
        {"16 / 3 rounds to single", i16(1) / i16(3), Kind::Single, double(1.0f / 3.0f)},
        {"negate -32768", -i16(-32768), Kind::Int32, 32768},
        {"negate empty", -Variant(), Kind::Int16, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.kind(), c.kind) << c.what;
        EXPECT_EQ(c.result.toDouble(), c.value) << c.what;
    }
}

// The left operand takes the kind of the result: Int32 250 plus an Int16 stays Int32, while the
// Int16 2 divided by 4 turns into a Single.
TEST(VariantArithmetic, CompoundAssignmentChangesInPlace) {
    Variant red(std::int32_t{250});
    red += i16(20);
    EXPECT_EQ(red.kind(), Kind::Int32);
    EXPECT_EQ(red, Variant(270));
    Variant width = i16(2);
    width /= i16(4);
    EXPECT_EQ(width.kind(), Kind::Single);
    EXPECT_EQ(width.toDouble(), 0.5);
}

// Empty counts as zero in a divisor. A nonzero dividend then gives error 11, but zero over zero
// gives overflow. A Double has no wider kind to move to, so 1e308 * 10 raises too.
TEST(VariantArithmetic, DivisionByZeroAndDoubleOverflowRaise) {
    EXPECT_EQ(errorOf([] { i16(1) / Variant(); }), 11);
    EXPECT_EQ(errorOf([] { Variant() / i16(0); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { Variant(1e308) * i16(10); }), ErrOverflow);
}

TEST(VariantConversion, ComparesNumericallyAndRoundsHalfToEven) {
    EXPECT_EQ(Variant(), i16(0));
    EXPECT_EQ(i16(3), Variant(3.0));
    EXPECT_LT(Variant(2.5f), i16(3));
    EXPECT_GT(Variant(12.5), Variant(12));
    EXPECT_EQ(Variant(12.5).toInt16(), 12);
    EXPECT_EQ(Variant(13.5).toInt32(), 14);
    // Ties to 32768, one past the Int16 range.
    EXPECT_EQ(errorOf([] { Variant(32767.5).toInt16(); }), ErrOverflow);
    EXPECT_EQ(Variant().toText(), QString());
    EXPECT_EQ(Variant(12.5).toText(), QStringLiteral("12.5"));
    EXPECT_EQ(Variant(0.1f).toText(), QStringLiteral("0.1"));
}

// isTrue is false for both the empty and the False state, so only isEmpty or a comparison tells
// them apart.
TEST(TriStateFlag, EmptyAndFalseAreNotTrue) {
    TriState flag;
    EXPECT_TRUE(flag.isEmpty());
    EXPECT_FALSE(flag.isTrue());
    flag = TriState::True;
    EXPECT_TRUE(flag.isTrue());
    flag = TriState::False;
    EXPECT_FALSE(flag.isTrue());
    EXPECT_FALSE(flag.isEmpty());
    EXPECT_NE(flag, TriState());
}
