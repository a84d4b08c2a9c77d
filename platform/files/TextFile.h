#pragma once
// Sequential text files of quoted values, one value a line: each line is a double quote, the value,
// a double quote and CR LF. Text is Latin-1 both ways, so every byte read comes back unchanged when
// it is written again.
#include <QString>
#include <QStringList>

namespace kv {

// Bytes beyond this many count as the end of the file when it is read.
constexpr qsizetype QuotedFileReadLimit = 65536;
// A value keeps this many bytes; the rest up to its delimiter is skipped.
constexpr qsizetype QuotedValueLimit = 4096;

// Replaces the file with one line per value; ErrPathAccess on failure, leaving any former file whole.
void writeQuotedValues(const QString& path, const QStringList& values);

// Every value of the file in order. Blanks before a value are skipped; a quoted value is the text
// between its quotes, an unquoted one runs to the next comma or line end, trailing blanks trimmed;
// lines may end in LF or CR LF, and a line that holds only blanks is no value. A missing file
// raises ErrFileNotFound, a folder or an unreadable file ErrPathAccess. A reader that wants more
// values than the list holds meets the end of the file (error 62).
QStringList readQuotedValues(const QString& path);

}  // namespace kv
