/*
 * Answers dialog calls from queues that a test fills beforehand, without showing a window.
 * Messages, input prompts and file requests are recorded before their answer is taken, so a call
 * answered by the fallback is recorded too.
 */
#include "support/ScriptedDialogs.h"

namespace kv::test {

namespace {
template <class T>
T next(std::deque<T>& queue, T fallback) {
    if (!queue.empty()) {
        fallback = std::move(queue.front());
        queue.pop_front();
    }
    return fallback;
}
}  // namespace

int ScriptedDialogs::msgBox(const QString& prompt, int style, const QString& title) {
    messages.push_back({prompt, style, title});
    // Only a style of exactly MsgYesNo falls back to No.
    return next(msgBoxAnswers, static_cast<int>(style == MsgYesNo ? MsgNo : MsgOk));
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString&, const QString&) {
    inputPrompts.push_back(prompt);
    return next(inputAnswers, std::optional<QString>());
}

// Open and save share one queue, so file answers are used up in call order, whichever dialog asks.
std::optional<FileChoice> ScriptedDialogs::nextFile(const FileRequest& request) {
    fileRequests.push_back(request);
    return next(fileAnswers, std::optional<FileChoice>());
}

std::optional<FileChoice> ScriptedDialogs::openFile(const FileRequest& request) { return nextFile(request); }

std::optional<FileChoice> ScriptedDialogs::saveFile(const FileRequest& request) { return nextFile(request); }

std::optional<Color> ScriptedDialogs::chooseColor(Color) { return next(colorAnswers, std::optional<Color>()); }

}  // namespace kv::test
