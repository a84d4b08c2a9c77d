#pragma once
// Sequential text files of quoted values, one value a line: each line is a double quote, the value,
// a double quote and CR LF. Text is UTF-8 (plain ASCII for numbers and letters).
#include <QString>
#include <QStringList>

namespace kv {

// Replaces the file with one line per value; ErrPathAccess on failure, leaving any former file whole.
void writeQuotedValues(const QString& path, const QStringList& values);

// Every value of the file in order. Blanks before a value are skipped; a quoted value is the text
// between its quotes, an unquoted one runs to the next comma or line end, trailing blanks trimmed;
// lines may end in LF or CR LF. A missing file raises ErrFileNotFound, a folder or an unreadable
// file ErrPathAccess. A reader that wants more values than the list holds meets the end of the
// file (error 62).
QStringList readQuotedValues(const QString& path);

}  // namespace kv
