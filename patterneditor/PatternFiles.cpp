/*
 * Decides where patterns are stored, which names a save may use, and how cell texts go to and from
 * a file. Reading turns a failure into an empty optional, while writing lets the error through to
 * the caller.
 */
#include "patterneditor/PatternFiles.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/runtime/RuntimeError.h"
#include "platform/files/TextFile.h"

namespace kv {

QString PatternFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kelvora/patterns/");
}

bool makePatternFolder() { return QDir().mkpath(PatternFolder()); }

bool isPlainPatternName(const QString& name) {
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
    // The limit counts bytes, not characters: an "é" takes two bytes in UTF-8, so 128 of them make
    // 256 and are refused.
    if (name.toUtf8().size() > 255) return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

QString patternSavingFolder() { return PatternFolder() + QStringLiteral(".saving"); }

void writePatternFile(const QString& path, const PatternTexts& cells) {
    writeQuotedValues(path, QStringList(cells.begin(), cells.end()), patternSavingFolder());
}

std::optional<PatternTexts> readPatternFile(const QString& path) {
    QStringList entries;
    try {
        entries = readQuotedValues(path, PatternSize);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    // Must come before the loop, where an empty list would give index -1.
    if (entries.isEmpty()) return std::nullopt;
    PatternTexts cells;
    // With three entries, cells 0 to 2 take their own and cells 3 to 143 all take entry 2.
    for (int k = 0; k < PatternSize; ++k) cells[k] = entries[std::min<qsizetype>(k, entries.size() - 1)];
    return cells;
}

}  // namespace kv
