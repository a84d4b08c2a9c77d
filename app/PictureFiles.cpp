#include "app/PictureFiles.h"

#include <QFileInfo>

#include "app/PrivateFolder.h"
#include "platform/files/PictureFile.h"
#include "platform/runtime/Guard.h"
#include "platform/files/ImgDll.h"
#include "platform/raster/PictureBox.h"
#include "platform/files/PictureReader.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Dialogs.h"

namespace kv {

namespace {

const QString kTitle = QStringLiteral("Kelvora");

enum class SaveFormat { Jpeg, Bmp };

// A typed extension names the format, so a file's bytes always match its name; otherwise the
// chosen filter does (JPEG first, BMP second).
SaveFormat formatFor(const QString& name, int filterIndex) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("bmp")) return SaveFormat::Bmp;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return SaveFormat::Jpeg;
    return filterIndex == 2 ? SaveFormat::Bmp : SaveFormat::Jpeg;
}

}  // namespace

PictureFiles::PictureFiles(Dialogs& dialogs, ImageLibrary& imageLibrary, PrivateFolder& folder, const TileSite& tile)
    : dialogs_(dialogs), imageLibrary_(imageLibrary), folder_(folder), tile_(tile) {}

void PictureFiles::tell(const QString& text) { dialogs_.msgBox(text, MsgOkOnly, kTitle); }

// A picture becomes the tile only after the snapshot of the tile it replaces; a snapshot that
// fails does not stop the change.
void PictureFiles::replaceTile(const QImage& picture) {
    ResumeNext step;
    step([&] { tile_.saveUndoSnapshot(); });
    tile_.masterTile().setPicture(picture);
    PropagateTile(tile_.drawWindow(), 0);
}

void PictureFiles::saveBmp(const QImage& tile, const QString& name) {
    try {
        SavePicture(tile, name);
    } catch (const RuntimeError&) {
        tell(QStringLiteral("Error: cannot write ") + name);
    }
}

// The tile goes through a staged BMP that the image library reads back and encodes at quality 75.
// Only the user's file needs a sync; the staged one is the run's own.
void PictureFiles::saveJpeg(const QImage& tile, const QString& name) {
    try {
        SaveScratchPicture(tile, jpegStagingFile());
    } catch (const RuntimeError&) {
        tell(QStringLiteral("Error: cannot write ") + name);
        return;
    }
    ImageLibrary& library = imageLibrary_;
    auto lastError = [&] { return QString::number(library.ImgDLLGetLastError()); };
    std::int32_t width = 0, height = 0;
    const GlobalHandle handle = library.ImgDLLReadRGBFromBMP(jpegStagingFile().toStdString(), width, height);
    if (handle == 0) {
        tell(QStringLiteral("Error: ") + lastError());
        return;
    }
    const std::uintptr_t address = library.GlobalLock(handle);
    if (address == 0) {
        tell(QStringLiteral("ImgDLLSaveRGBToJPG error: ") + lastError());
        library.GlobalFree(handle);
        return;
    }
    const std::int32_t status = library.ImgDLLSaveRGBToJPG(name.toStdString(), address, width, height, 75);
    tell(status != 0 ? QStringLiteral("ImgDLLSaveRGBToJPG error: ") + lastError() : QStringLiteral("Created ") + name);
    library.GlobalUnlock(handle);
    library.GlobalFree(handle);
}

QString PictureFiles::jpegStagingFile() { return folder_.ready() + QStringLiteral("/temp.bmp"); }

QString PictureFiles::clipboardStagingFile() { return folder_.ready() + QStringLiteral("/clip.bmp"); }

void PictureFiles::open(CommonDialog& dialog) {
    dialog.ShowOpen();
    QImage picture;
    try {
        picture = LoadPicture(dialog.FileName);
    } catch (const RuntimeError&) {
        tell(QStringLiteral("Error: cannot open ") + dialog.FileName);
        return;
    }
    replaceTile(picture);
}

void PictureFiles::save(CommonDialog& dialog) {
    dialog.ShowSave();
    const QImage tile = tile_.masterTile().image();
    if (formatFor(dialog.FileName, dialog.FilterIndex) == SaveFormat::Bmp)
        saveBmp(tile, dialog.FileName);
    else
        saveJpeg(tile, dialog.FileName);
}

void PictureFiles::copyImage() {
    dialogs_.clearClipboard();
    // A failed write leaves the clipboard cleared rather than holding an earlier copy.
    try {
        SaveScratchPicture(tile_.masterTile().image(), clipboardStagingFile());
        dialogs_.setClipboardImage(LoadPicture(clipboardStagingFile()));
    } catch (const RuntimeError&) {
        if (copyFailures_.firstOfRun()) tell(QStringLiteral("Error: cannot write ") + clipboardStagingFile());
        return;
    }
    copyFailures_.succeeded();
}

void PictureFiles::pasteImage() {
    const QImage picture = dialogs_.clipboardImage();
    if (picture.isNull() || !fitsAllocationLimit(picture.width(), picture.height())) return;
    replaceTile(picture);
}

}  // namespace kv
