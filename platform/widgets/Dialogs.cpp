/*
 * Splits a "Description|patterns|..." string at its bars and reads the pieces in pairs, either
 * into Qt name filters or into the bare descriptions.
 */
#include "platform/widgets/Dialogs.h"

#include <QStringList>

namespace kv {

namespace {

// "*.jpg" -> "*.[jJ][pP][gG]", so a name in any case matches.
QString caseless(const QString& pattern) {
    QString out;
    for (QChar c : pattern) {
        if (c.isLetter()) {
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Stepping by pairs drops a last description that has no patterns: "A|*.a|B" gives one filter.
    // filterDescriptions uses the same bound, so an index means the same filter in both lists.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            if (!t.isEmpty()) patterns << caseless(t);
        }
        out << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

QStringList filterDescriptions(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i];
    return out;
}

}  // namespace kv
