/*
 * Reads a cell's text as a colour and shows it in the cell's box. Text that is neither "T" nor a
 * colour leaves the box untouched.
 */
#include "patterneditor/PatternModel.h"

namespace kv {

std::optional<Color> cellColor(const QString& text) {
    qsizetype begin = 0, end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    if (begin == end) return std::nullopt;
    long long value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checking after each digit keeps `value` at or below 167772159 before the test, so a long
        // run of digits can't overflow.
        if (value > 0xFFFFFF) return std::nullopt;
    }
    return static_cast<Color>(value);
}

void showCell(PictureBox& box, const QString& text) {
    if (text == transparentCell()) {
        box.setBackColor(TransparentCellColor);
    } else if (const auto color = cellColor(text)) {
        box.setBackColor(*color);
    }
}

}  // namespace kv
