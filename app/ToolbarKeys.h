/*
 * Names the strings that the toolbar's command table is keyed by and that a button click is looked
 * up with.
 */
#pragma once
// The main window's toolbar buttons, by the key each is known by.
#include <QString>

namespace kv::ToolbarKey {

// The values must stay distinct, because a hash holds one entry a key and a repeated one would
// cost a button its command.
inline const QString New = QStringLiteral("a");
inline const QString Open = QStringLiteral("b");
inline const QString Save = QStringLiteral("c");
inline const QString About = QStringLiteral("d");
inline const QString Quit = QStringLiteral("e");
inline const QString Undo = QStringLiteral("f");
inline const QString Redo = QStringLiteral("g");
inline const QString ToggleTextWindow = QStringLiteral("h");
inline const QString ToggleOptionsWindow = QStringLiteral("i");
inline const QString ToggleZoomWindow = QStringLiteral("j");
inline const QString ViewPicture = QStringLiteral("k");
inline const QString CopyImage = QStringLiteral("l");
inline const QString PasteImage = QStringLiteral("m");
inline const QString CaptureScreen = QStringLiteral("n");

}  // namespace kv::ToolbarKey
