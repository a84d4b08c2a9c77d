#pragma once
// The toolbar's commands that move the tile's picture in and out of the program: Open and Save of
// picture files (BMP, GIF and JPEG in; BMP and JPEG out) and the clipboard's Copy image and Paste
// image. Each takes an undo snapshot just before it changes the tile, once the change is sure. They
// run inside the toolbar's guard: a cancelled dialog ends the command with nothing changed; a
// picture that cannot be opened and a failed save are told to the user, and change nothing.
#include <QString>

#include "app/FailureNotice.h"
#include "app/TileSite.h"

namespace kv {

class CommonDialog;
class Dialogs;
class ImageLibrary;
class PrivateFolder;

class PictureFiles {
public:
    // The staging files live in `folder`, the program's private snapshot folder.
    PictureFiles(Dialogs& dialogs, ImageLibrary& imageLibrary, PrivateFolder& folder, const TileSite& tile);

    // The staging files of the JPEG save and of the copy.
    QString jpegStagingFile();
    QString clipboardStagingFile();

    // Asks through `dialog` for a picture file and loads it into the master tile, shown in all nine tiles.
    void open(CommonDialog& dialog);
    // Asks through `dialog` for a name and writes the master tile as a JPEG at quality 75 or as a BMP.
    void save(CommonDialog& dialog);
    // Puts the master tile on the clipboard.
    void copyImage();
    // Takes the clipboard's picture into the master tile, shown in all nine tiles.
    void pasteImage();

private:
    void tell(const QString& text);
    void replaceTile(const QImage& picture);
    void saveBmp(const QImage& tile, const QString& name);
    void saveJpeg(const QImage& tile, const QString& name);

    Dialogs& dialogs_;
    ImageLibrary& imageLibrary_;
    PrivateFolder& folder_;
    TileSite tile_;
    // Copy's failures to stage its picture, said once a run of them.
    FailureNotice copyFailures_;
};

}  // namespace kv
