#pragma once
// Pattern files: one quoted cell text a line, 144 lines, in the user's pattern folder.
#include <QString>
#include <optional>

#include "patterneditor/PatternModel.h"

namespace kv {

// The user's own data folder followed by "/Kelvora/patterns/": it outlives a rebuild, and the
// program's folder is not writable once installed.
QString PatternFolder();
// Creates the folder with every missing parent; false when it neither exists nor can be made.
bool makePatternFolder();

// A name the save accepts: not empty, not "." or "..", no "/" or "\", no control character, at
// most 255 bytes in UTF-8.
bool isPlainPatternName(const QString& name);

// The subfolder of the pattern folder where a save writes its temporary file, out of the list's
// sight; what a killed save left there goes when the list is read.
QString patternSavingFolder();

// Writes the cells through a temporary file in the saving folder renamed into place, so that the
// file reads back as the same cells; ErrPathAccess on failure, leaving any former file whole.
void writePatternFile(const QString& path, const PatternTexts& cells);

// The file's pattern: its first 144 entries, a short file repeating its last entry into the
// remaining cells. Nothing when the file can't be read or holds no entry.
std::optional<PatternTexts> readPatternFile(const QString& path);

}  // namespace kv
