#pragma once
// The runtime's numbers and their text: Val, the strict conversion of a text, the checked 16- and
// 32-bit conversions and the standard text of a number. All of it is locale-free: the program reads
// and writes numbers the same way whatever the user's regional settings.
#include <QString>
#include <cstdint>

namespace kv {

// The number at the start of the text. Blanks (spaces, tabs, line feeds) are skipped anywhere;
// then an optional sign, digits with at most one '.', and an exponent (E or D); reading stops at
// the first other character, and a text without a number gives 0. "&H1F" and "&O17" (or "&17")
// read hexadecimal and octal, where up to 16 bits mean a 16-bit value ("&HFFFF" is -1), up to 32
// bits a 32-bit one, and a trailing '&' forces 32 bits. Raises ErrOverflow only for a number
// beyond the double range or a hexadecimal or octal one beyond 32 bits.
double Val(const QString& text);

// The strict conversion: the whole text, blanks around it aside, must be one number (sign, digits,
// '.', exponent). Anything else, the empty text included, raises ErrTypeMismatch; a number beyond
// the double range raises ErrOverflow.
double toNumber(const QString& text);

// Conversions to 16- and 32-bit integers: round half to even, then raise ErrOverflow when the
// result does not fit. A text goes through the strict conversion first.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
std::int16_t CInt(const QString& text);
std::int32_t CLng(const QString& text);

// The runtime's standard text of a number: "12.5", "0.5", "-3", "100", "1E+20", "1E-05".
// Up to 15 significant digits, or 7 for a single-precision value.
QString numberToText(double value, bool single = false);

}  // namespace kv
