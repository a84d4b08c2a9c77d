#pragma once
// The program's dialogs: Qt's own, application-modal; the system clipboard.
#include <QWidget>

#include "platform/widgets/Dialogs.h"

namespace kv {

class QtDialogs : public Dialogs {
public:
    // Dialogs are centred over the window that `parent` returns (it may be null).
    explicit QtDialogs(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
    int msgBox(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& deflt) override;
    std::optional<FileChoice> openFile(const FileRequest& request) override;
    std::optional<FileChoice> saveFile(const FileRequest& request) override;
    std::optional<Color> chooseColor(Color initial) override;
    QImage clipboardImage() override;
    void setClipboardImage(const QImage& image) override;
    void clearClipboard() override;

private:
    std::optional<FileChoice> fileDialog(const FileRequest& request, bool save);
    std::function<QWidget*()> parent_;
};

}  // namespace kv
