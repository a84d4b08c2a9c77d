#include "platform/files/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <optional>

#include "platform/files/Files.h"
#include "platform/runtime/RuntimeError.h"

namespace kv {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Moves past the delimiter that ends a value: a comma or one line end (CR LF counts as one).
void skipDelimiter(const QByteArray& data, qsizetype& i) {
    while (i < data.size() && data[i] != ',' && !isLineEnd(data[i])) ++i;
    if (i >= data.size()) return;
    if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
    ++i;
}

// The next value, or nothing when the rest of the line holds only blanks.
std::optional<QString> nextValue(const QByteArray& data, qsizetype& i) {
    while (i < data.size() && isBlank(data[i])) ++i;
    if (i >= data.size() || isLineEnd(data[i])) {
        skipDelimiter(data, i);
        return std::nullopt;
    }
    qsizetype end;
    QByteArray value;
    if (data[i] == '"') {
        end = data.indexOf('"', i + 1);
        if (end < 0) end = data.size();
        value = data.mid(i + 1, end - i - 1);
        i = end + 1;
    } else {
        end = i;
        while (end < data.size() && data[end] != ',' && !isLineEnd(data[end])) ++end;
        // Cut before the blanks are trimmed, so that a bare value never ends in one.
        value = data.mid(i, std::min(end - i, QuotedValueLimit));
        while (!value.isEmpty() && isBlank(value.back())) value.chop(1);
        i = end;
    }
    skipDelimiter(data, i);
    return QString::fromLatin1(value.left(QuotedValueLimit));
}

// Whether the value, written without quotes, reads back as itself.
bool readsBackBare(const QByteArray& value) {
    return !value.isEmpty() && value.front() != '"' && !isBlank(value.front()) && !isBlank(value.back()) &&
           !value.contains(',') && !value.contains('\r') && !value.contains('\n');
}

QByteArray lineOf(const QString& text) {
    QByteArray value = text.toLatin1();
    if (!value.contains('"')) return '"' + value + "\"\r\n";
    if (readsBackBare(value)) return value + "\r\n";
    return '"' + value.replace('"', QByteArray()) + "\"\r\n";
}

}  // namespace

void writeQuotedValues(const QString& path, const QStringList& values, const QString& scratchFolder) {
    replaceFileThrough(path, scratchFolder, [&](QIODevice& device) {
        QByteArray text;
        for (const QString& value : values) text += lineOf(value);
        return device.write(text) == text.size();
    });
}

QStringList readQuotedValues(const QString& path, qsizetype count) {
    const QFileInfo info(path);
    if (!info.exists()) raiseError(ErrFileNotFound, path);
    if (!info.isFile()) raiseError(ErrPathAccess, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) raiseError(ErrPathAccess, path);
    const QByteArray data = file.read(quotedValuesBytes(count));
    QStringList values;
    qsizetype i = 0;
    while (i < data.size() && values.size() < count)
        if (const auto value = nextValue(data, i)) values += *value;
    return values;
}

}  // namespace kv
