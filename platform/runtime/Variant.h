#pragma once
// A shared variable whose arithmetic depends on the type of the value it holds, as the runtime's
// variants do: empty counts as the 16-bit integer 0; + - * keep the wider type of the two
// (16-bit < 32-bit < single < double, with 32-bit and single giving double) and promote a result
// that does not fit (16-bit to 32-bit, 32-bit and single to double); / gives single when both sides
// are 16-bit or single, else double. A plain `int` is the 32-bit kind; write std::int16_t for the
// 16-bit one.
#include <QString>
#include <compare>
#include <cstdint>

namespace kv {

class Variant {
public:
    enum class Kind { Empty, Int16, Int32, Single, Double };

    Variant() = default;
    Variant(std::int16_t v) : kind_(Kind::Int16), value_(v) {}
    Variant(std::int32_t v) : kind_(Kind::Int32), value_(v) {}
    Variant(float v) : kind_(Kind::Single), value_(v) {}
    Variant(double v) : kind_(Kind::Double), value_(v) {}

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    double toDouble() const { return value_; }
    // Checked conversions, rounding half to even (ErrOverflow when out of range).
    std::int16_t toInt16() const;
    std::int32_t toInt32() const;
    // The standard text of the value; empty for the empty value.
    QString toText() const;

    friend Variant operator+(const Variant& a, const Variant& b);
    friend Variant operator-(const Variant& a, const Variant& b);
    friend Variant operator*(const Variant& a, const Variant& b);
    // Raises division by zero (11), or ErrOverflow for 0 / 0.
    friend Variant operator/(const Variant& a, const Variant& b);
    Variant operator-() const;
    Variant& operator+=(const Variant& b) { return *this = *this + b; }
    Variant& operator-=(const Variant& b) { return *this = *this - b; }
    Variant& operator*=(const Variant& b) { return *this = *this * b; }
    Variant& operator/=(const Variant& b) { return *this = *this / b; }

    // Comparisons are numeric, whatever the kinds.
    friend bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }
    friend std::partial_ordering operator<=>(const Variant& a, const Variant& b) { return a.value_ <=> b.value_; }

private:
    Kind kind_ = Kind::Empty;
    double value_ = 0;  // exact for every kind
};

}  // namespace kv
