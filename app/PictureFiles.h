#pragma once
// The toolbar's commands that move the tile's picture in and out of the program: Open and Save of
// picture files (BMP, GIF and JPEG in; BMP and JPEG out) and the clipboard's Copy image and Paste
// image. Each takes an undo snapshot just before it changes the tile, once the change is sure. They
// run inside the toolbar's guard: a cancelled dialog ends the command with nothing changed; a
// picture that cannot be opened and a failed save are told to the user, and change nothing.
#include <QString>

namespace kv {

// The staging files of the JPEG save and of the copy, in the program's private snapshot folder.
QString JpegStagingFile();
QString ClipboardStagingFile();

// Asks for a picture file and loads it into the master tile, shown in all nine tiles.
void OpenPictureFile();
// Asks for a name and writes the master tile as a JPEG at quality 75 or as a BMP.
void SavePictureFile();
// Puts the master tile on the clipboard.
void CopyImage();
// Takes the clipboard's picture into the master tile, shown in all nine tiles.
void PasteImage();

}  // namespace kv
