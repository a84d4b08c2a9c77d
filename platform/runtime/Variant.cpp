/*
 * Does arithmetic on values that are all stored as doubles, with the kind deciding only the type
 * of the result. The operators + - * pass a generic lambda to arithmetic(), which finds the common
 * kind, computes, and lets the helper for that kind widen a result that does not fit. Division
 * picks its kind by its own rule.
 */
#include "platform/runtime/Variant.h"

#include <cmath>
#include <limits>

#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeError.h"

namespace kv {
namespace {

using Kind = Variant::Kind;

Kind arithmeticKind(Kind k) { return k == Kind::Empty ? Kind::Int16 : k; }

Kind commonKind(Kind a, Kind b) {
    a = arithmeticKind(a);
    b = arithmeticKind(b);
    if (a == Kind::Double || b == Kind::Double) return Kind::Double;
    // A single's 24-bit mantissa cannot hold every 32-bit integer, so that pair goes to double.
    if (a == Kind::Single || b == Kind::Single)
        return (a == Kind::Int32 || b == Kind::Int32) ? Kind::Double : Kind::Single;
    if (a == Kind::Int32 || b == Kind::Int32) return Kind::Int32;
    return Kind::Int16;
}

template <class T>
bool fits(double v) {
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

Variant doubleResult(double v) {
    if (!std::isfinite(v)) raiseError(ErrOverflow);
    return Variant(v);
}

// Integer results are exact in a double (products of two 32-bit values included), so the kind
// only decides where the value still fits.
Variant integerResult(Kind kind, double v) {
    // 32767 + 1 in Int16 fails this test and becomes Int32 32768; 2147483647 + 1 goes on to
    // Double.
    if (kind == Kind::Int16 && fits<std::int16_t>(v)) return Variant(static_cast<std::int16_t>(v));
    if (fits<std::int32_t>(v)) return Variant(static_cast<std::int32_t>(v));
    return doubleResult(v);
}

// `exact` is the same operation done in double: 3E38 * 10 is infinite as a float and comes back as
// a Double near 3E39.
Variant singleResult(float v, double exact) {
    if (std::isinf(v)) return doubleResult(exact);
    return Variant(v);
}

template <class Op>
Variant arithmetic(const Variant& a, const Variant& b, Op op) {
    const Kind kind = commonKind(a.kind(), b.kind());
    const double exact = op(a.toDouble(), b.toDouble());
    switch (kind) {
        case Kind::Int16:
        case Kind::Int32: return integerResult(kind, exact);
        case Kind::Single:
            // The operation runs again on floats, so a single result carries single-precision
            // rounding.
            return singleResult(op(static_cast<float>(a.toDouble()), static_cast<float>(b.toDouble())), exact);
        default: return doubleResult(exact);
    }
}

}  // namespace

std::int16_t Variant::toInt16() const { return CInt(value_); }
std::int32_t Variant::toInt32() const { return CLng(value_); }

QString Variant::toText() const {
    if (kind_ == Kind::Empty) return {};
    return numberToText(value_, kind_ == Kind::Single);
}

Variant operator+(const Variant& a, const Variant& b) {
    return arithmetic(a, b, [](auto x, auto y) { return x + y; });
}
Variant operator-(const Variant& a, const Variant& b) {
    return arithmetic(a, b, [](auto x, auto y) { return x - y; });
}
Variant operator*(const Variant& a, const Variant& b) {
    return arithmetic(a, b, [](auto x, auto y) { return x * y; });
}

Variant operator/(const Variant& a, const Variant& b) {
    // 5 / 0 raises 11 and 0 / 0 raises 6; an Empty divisor counts as 0.
    if (b.toDouble() == 0) raiseError(a.toDouble() == 0 ? int(ErrOverflow) : ErrDivisionByZero);
    const Kind ka = arithmeticKind(a.kind());
    const Kind kb = arithmeticKind(b.kind());
    const bool single = (ka == Kind::Int16 || ka == Kind::Single) && (kb == Kind::Int16 || kb == Kind::Single);
    const double exact = a.toDouble() / b.toDouble();
    if (single)
        return singleResult(static_cast<float>(a.toDouble()) / static_cast<float>(b.toDouble()), exact);
    return doubleResult(exact);
}

Variant Variant::operator-() const {
    // Subtracting from a 16-bit 0 lets negation promote: Int16 -32768 becomes Int32 32768.
    return arithmetic(Variant(std::int16_t{0}), *this, [](auto x, auto y) { return x - y; });
}

}  // namespace kv
