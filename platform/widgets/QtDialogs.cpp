/*
 * Each dialog call builds a Qt dialog over whatever window parent_() returns at that moment,
 * blocks until the user answers, and turns the outcome into the program's own values. A cancelled
 * input, file or colour dialog comes back as nullopt, so it differs from an empty answer. The
 * clipboard calls use the application-wide clipboard and no parent.
 */
#include "platform/widgets/QtDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>

namespace kv {

int QtDialogs::msgBox(const QString& prompt, int style, const QString& title) {
    QMessageBox box(parent_());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    box.setWindowModality(Qt::ApplicationModal);
    // An exact match with MsgYesNo is needed for two buttons; any other style gets the OK box,
    // which returns MsgOk however it is closed.
    if (style == MsgYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any result but Yes counts as No, including closing the box.
        return box.exec() == QMessageBox::Yes ? MsgYes : MsgNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgOk;
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& deflt) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_(), title, prompt, QLineEdit::Normal, deflt, &ok);
    if (!ok) return std::nullopt;
    return answer;
}

std::optional<FileChoice> QtDialogs::fileDialog(const FileRequest& request, bool save) {
    QFileDialog dialog(parent_(), request.title, request.initDir);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = qtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1: 2 selects filters[1]. With 0 or a number past the end, the dialog
    // keeps its own initial filter.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // With the details hidden the dialog names the chosen filter by the text its list shows: the
    // description alone.
    const QStringList shown = filterDescriptions(request.filter);
    // The result counts from 1 as the request does: the third description is found at 2 and
    // reported as 3. No match gives -1 and so 0.
    return FileChoice{dialog.selectedFiles().first(), static_cast<int>(shown.indexOf(dialog.selectedNameFilter())) + 1};
}

std::optional<FileChoice> QtDialogs::openFile(const FileRequest& request) { return fileDialog(request, false); }

std::optional<FileChoice> QtDialogs::saveFile(const FileRequest& request) { return fileDialog(request, true); }

std::optional<Color> QtDialogs::chooseColor(Color initial) {
    // A value that isColor() rejects starts the dialog at colour 0 instead of being converted.
    const QColor c = QColorDialog::getColor(toQColor(isColor(initial) ? initial : 0), parent_());
    if (!c.isValid()) return std::nullopt;
    return fromQRgb(c.rgb());
}

QImage QtDialogs::clipboardImage() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // A clipboard holding no image, such as one with plain text, yields a null QImage.
    if (!data || !data->hasImage()) return {};
    return qvariant_cast<QImage>(data->imageData());
}

void QtDialogs::setClipboardImage(const QImage& image) { QApplication::clipboard()->setImage(image); }

void QtDialogs::clearClipboard() { QApplication::clipboard()->clear(); }

}  // namespace kv
