#include "platform/runtime/Numbers.h"

#include <QByteArray>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/runtime/RuntimeError.h"

namespace kv {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlankForVal(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Reads a decimal number in the runtime's form from `text` at `pos` into `ascii` (normalised for
// strtod) and moves `pos` past it. Returns false when no digit of a mantissa is there.
bool scanDecimal(const QString& text, qsizetype& pos, QByteArray& ascii) {
    const qsizetype n = text.size();
    qsizetype i = pos;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') ascii += '-';
        ++i;
    }
    bool digits = false;
    auto takeDigits = [&](QByteArray& into) {
        for (; i < n && isDigit(text[i]); ++i) {
            into += char(text[i].unicode());
            digits = true;
        }
    };
    takeDigits(ascii);
    if (i < n && text[i] == u'.') {
        ascii += '.';
        ++i;
        takeDigits(ascii);
    }
    if (!digits) return false;
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        // An exponent without digits is no exponent: reading stops before its letter.
        const qsizetype mantissaEnd = i++;
        QByteArray exponent("e");
        if (i < n && (text[i] == u'+' || text[i] == u'-')) exponent += char(text[i++].unicode());
        digits = false;
        takeDigits(exponent);
        if (digits) ascii += exponent;
        else i = mantissaEnd;
    }
    pos = i;
    return true;
}

// `ascii` is already a well-formed number; the C locale keeps '.' the decimal point whatever the
// user's locale. Too small a number becomes 0, too large an overflow.
double toDoubleChecked(const QByteArray& ascii) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double v = strtod_l(ascii.constData(), nullptr, cLocale);
    if (std::isinf(v)) raiseError(ErrOverflow);
    return v;
}

int digitValue(QChar c) {
    if (isDigit(c)) return c.unicode() - '0';
    if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
    return 99;
}

// "&H..." or "&O..." (the text after the '&'), typed like the runtime's integer literals.
double radixValue(const QString& text) {
    qsizetype i = 0;
    int radix = 8;
    if (i < text.size() && (text[i] == u'H' || text[i] == u'h')) radix = 16, ++i;
    else if (i < text.size() && (text[i] == u'O' || text[i] == u'o')) ++i;
    std::uint64_t value = 0;
    for (; i < text.size() && digitValue(text[i]) < radix; ++i) {
        value = value * radix + digitValue(text[i]);
        if (value > 0xFFFFFFFFu) raiseError(ErrOverflow);
    }
    const bool forceLong = i < text.size() && text[i] == u'&';
    if (value <= 0xFFFF && !forceLong) return static_cast<std::int16_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

double Val(const QString& text) {
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (!isBlankForVal(c)) compact += c;
    if (compact.startsWith(u'&')) return radixValue(compact.mid(1));
    qsizetype pos = 0;
    QByteArray ascii;
    if (!scanDecimal(compact, pos, ascii)) return 0;
    return toDoubleChecked(ascii);
}

double toNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype pos = 0;
    QByteArray ascii;
    if (!scanDecimal(trimmed, pos, ascii) || pos != trimmed.size()) raiseError(ErrTypeMismatch, text);
    return toDoubleChecked(ascii);
}

std::int16_t CInt(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        raiseError(ErrOverflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        raiseError(ErrOverflow);
    return static_cast<std::int32_t>(r);
}

std::int16_t CInt(const QString& text) { return CInt(toNumber(text)); }
std::int32_t CLng(const QString& text) { return CLng(toNumber(text)); }

QString numberToText(double value, bool single) {
    if (value == 0) return QStringLiteral("0");  // -0 too
    return QString::number(value, 'G', single ? 7 : 15);
}

}  // namespace kv
