#include "app/PictureFiles.h"

#include <QFileInfo>

#include "app/DrawWindow.h"
#include "app/MainWindow.h"
#include "program/Program.h"
#include "app/UndoHistory.h"
#include "platform/files/PictureFile.h"
#include "platform/runtime/Guard.h"
#include "platform/files/ImgDll.h"
#include "platform/raster/PictureBox.h"
#include "platform/files/PictureReader.h"

namespace kv {

namespace {

const QString kTitle = QStringLiteral("Kelvora");

void tell(const QString& text) { program().dialogs.msgBox(text, MsgOkOnly, kTitle); }

// A picture becomes the tile only after the snapshot of the tile it replaces; a snapshot that
// fails does not stop the change.
void replaceTile(const QImage& picture) {
    Program& p = program();
    ResumeNext step;
    step([&] { p.history().SaveUndoSnapshot(); });
    p.MasterTile().setPicture(picture);
    PropagateTile(p.drawWindow(), 0);
}

enum class SaveFormat { Jpeg, Bmp };

// A typed extension names the format, so a file's bytes always match its name; otherwise the
// chosen filter does (JPEG first, BMP second).
SaveFormat formatFor(const QString& name, int filterIndex) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("bmp")) return SaveFormat::Bmp;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return SaveFormat::Jpeg;
    return filterIndex == 2 ? SaveFormat::Bmp : SaveFormat::Jpeg;
}

void saveBmp(const QImage& tile, const QString& name) {
    try {
        SavePicture(tile, name);
    } catch (const RuntimeError&) {
        tell(QStringLiteral("Error: cannot write ") + name);
    }
}

// The tile goes through a staged BMP that the image library reads back and encodes at quality 75.
// Only the user's file needs a sync; the staged one is the run's own.
void saveJpeg(const QImage& tile, const QString& name) {
    try {
        SaveScratchPicture(tile, JpegStagingFile());
    } catch (const RuntimeError&) {
        tell(QStringLiteral("Error: cannot write ") + name);
        return;
    }
    ImageLibrary& library = program().imageLibrary;
    auto lastError = [&] { return QString::number(library.ImgDLLGetLastError()); };
    std::int32_t width = 0, height = 0;
    const GlobalHandle handle = library.ImgDLLReadRGBFromBMP(JpegStagingFile().toStdString(), width, height);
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

}  // namespace

QString JpegStagingFile() { return program().snapshotFolder() + QStringLiteral("/temp.bmp"); }

QString ClipboardStagingFile() { return program().snapshotFolder() + QStringLiteral("/clip.bmp"); }

void OpenPictureFile() {
    CommonDialog& dialog = program().mainWindow().openDialog;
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

void SavePictureFile() {
    CommonDialog& dialog = program().mainWindow().saveDialog;
    dialog.ShowSave();
    const QImage tile = program().MasterTile().image();
    if (formatFor(dialog.FileName, dialog.FilterIndex) == SaveFormat::Bmp)
        saveBmp(tile, dialog.FileName);
    else
        saveJpeg(tile, dialog.FileName);
}

void CopyImage() {
    Program& p = program();
    p.dialogs.clearClipboard();
    // A failed write leaves the clipboard cleared rather than holding an earlier copy.
    try {
        SaveScratchPicture(p.MasterTile().image(), ClipboardStagingFile());
        p.dialogs.setClipboardImage(LoadPicture(ClipboardStagingFile()));
    } catch (const RuntimeError&) {
        if (p.copyFailures.firstOfRun()) tell(QStringLiteral("Error: cannot write ") + ClipboardStagingFile());
        return;
    }
    p.copyFailures.succeeded();
}

void PasteImage() {
    const QImage picture = program().dialogs.clipboardImage();
    if (picture.isNull() || !fitsAllocationLimit(picture.width(), picture.height())) return;
    replaceTile(picture);
}

}  // namespace kv
