#pragma once
// Sequential text files of quoted values, one value a line: each line is a double quote, the value,
// a double quote and CR LF, or the value bare when it holds a quote. Text is Latin-1 both ways, so
// every byte read comes back unchanged when it is written again.
#include <QString>
#include <QStringList>

namespace kv {

// A value keeps this many bytes; the rest up to its delimiter is skipped.
constexpr qsizetype QuotedValueLimit = 4096;

// The most bytes `count` values at their cap take as writeQuotedValues writes them.
constexpr qsizetype quotedValuesBytes(qsizetype count) { return count * (QuotedValueLimit + 4); }

// Replaces the file with one line per value, through a temporary file in `scratchFolder`
// (replaceFileThrough); ErrPathAccess on failure, leaving any former file whole. Whatever
// readQuotedValues gave is written so that it reads back the same: a value holding a quote, which
// only an unquoted entry gives, is written without quotes, and a line end inside a quoted value
// stays inside its quotes. A value that can be written neither way loses its quotes.
void writeQuotedValues(const QString& path, const QStringList& values, const QString& scratchFolder);

// The first `count` values of the file in order, or all it holds when fewer. Blanks before a value
// are skipped; a quoted value is the text between its quotes, an unquoted one runs to the next comma
// or line end, trailing blanks trimmed; lines may end in LF or CR LF, and a line that holds only
// blanks is no value. Bytes past quotedValuesBytes(count) count as the end of the file. A missing
// file raises ErrFileNotFound, a folder or an unreadable file ErrPathAccess. A reader that wants
// more values than the list holds meets the end of the file (error 62).
QStringList readQuotedValues(const QString& path, qsizetype count);

}  // namespace kv
