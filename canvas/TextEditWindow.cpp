/*
 * Builds the text window around a single text box that starts out holding ABC.
 */
#include "canvas/TextEditWindow.h"

namespace kv {

TextEditWindow::TextEditWindow() : Form({QStringLiteral("Text edit"), 4680, 2130, BorderStyle::FixedDialog, true}) {
    textBox = makeControl<TextBox>(this, 120, 600, 4455, 1485);
    textBox->setText(QStringLiteral("ABC"));
}

}  // namespace kv
