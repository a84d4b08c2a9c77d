#pragma once
// Every question the program asks the user, and the clipboard, behind one interface: Qt's dialogs
// in the program, a scripted answerer in tests, so every path (OK, Cancel, Yes, No, a typed value)
// runs headless.
#include <QImage>
#include <QString>
#include <optional>

#include "platform/raster/Color.h"

namespace kv {

enum MsgBoxStyle { MsgOkOnly = 0, MsgYesNo = 4 };
enum MsgBoxResult { MsgOk = 1, MsgYes = 6, MsgNo = 7 };

struct FileRequest {
    QString title;
    QString filter;       // the runtime's form: "Description|*.a;*.b|Other|*.c"
    int filterIndex = 1;  // 1-based
    QString fileName;
    QString initDir;
};

struct FileChoice {
    QString fileName;
    int filterIndex = 1;  // the filter the user chose, 1-based
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Plain text, application-modal; returns MsgOk, MsgYes or MsgNo.
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // nullopt on Cancel; an empty answer is an empty string.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& deflt) = 0;
    // nullopt on Cancel.
    virtual std::optional<FileChoice> openFile(const FileRequest& request) = 0;
    virtual std::optional<FileChoice> saveFile(const FileRequest& request) = 0;
    virtual std::optional<Color> chooseColor(Color initial) = 0;
    // The clipboard's picture; a null image when it holds none.
    virtual QImage clipboardImage() = 0;
    virtual void setClipboardImage(const QImage& image) = 0;
    virtual void clearClipboard() = 0;
};

// A "Description|patterns|..." filter as Qt name filters, "Description (p1 p2 ...)", with each
// pattern matching case-insensitively.
QStringList qtNameFilters(const QString& filter);

// The descriptions of a "Description|patterns|..." filter, in their order.
QStringList filterDescriptions(const QString& filter);

}  // namespace kv
