#pragma once
// A scripted answerer for every dialog: tests queue the answers and read what was asked.
#include <deque>
#include <vector>

#include "platform/widgets/Dialogs.h"

namespace kv::test {

struct Shown {
    QString prompt;
    int style;
    QString title;
};

class ScriptedDialogs : public Dialogs {
public:
    // Queued answers; an empty queue answers No (Yes/No), OK, or Cancel.
    std::deque<int> msgBoxAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<FileChoice>> fileAnswers;
    std::deque<std::optional<Color>> colorAnswers;

    std::vector<Shown> messages;
    std::vector<QString> inputPrompts;
    std::vector<FileRequest> fileRequests;
    QImage clipboard;

    int msgBox(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& deflt) override;
    std::optional<FileChoice> openFile(const FileRequest& request) override;
    std::optional<FileChoice> saveFile(const FileRequest& request) override;
    std::optional<Color> chooseColor(Color initial) override;
    QImage clipboardImage() override { return clipboard; }
    void setClipboardImage(const QImage& image) override { clipboard = image; }
    void clearClipboard() override { clipboard = QImage(); }

private:
    std::optional<FileChoice> nextFile(const FileRequest& request);
};

}  // namespace kv::test
