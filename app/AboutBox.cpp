/*
 * Builds a fixed-size dialog in its constructor: a picture, rows of labels and a button, each
 * placed by hand. A local helper gives the labels one look, and the button's click goes through
 * okClick to unload the form.
 */
#include "app/AboutBox.h"

#include "app/Artwork.h"

namespace kv {

AboutBox::AboutBox() : Form({QStringLiteral("About..."), 4320, 4080, BorderStyle::FixedDialog, true}) {
    picture = makeControl<ImageBox>(this, 120, 120, 1335, 1455);
    picture->setPicture(aboutPicture());
    picture->setStretch(true);
    auto label = [this](double l, double t, double w, double h, const char* text) {
        Label* lb = makeControl<Label>(this, l, t, w, h);
        lb->setCaption(QString::fromUtf8(text));
        lb->setForeColor(0);
        // A QRgb holds red above blue and Color holds it below, so the value is converted. It is
        // read once, at construction.
        lb->setBackColor(fromQRgb(palette().color(QPalette::Window).rgb()));
        return lb;
    };
    titleLabel = label(1560, 120, 2655, 375, "Kelvora");
    titleLabel->setFontName(QStringLiteral("MS Sans Serif"));
    titleLabel->setFontSize(12);
    titleLabel->setFontBold(true);
    versionLabel = label(1560, 600, 615, 255, "Version:");
    // The splash picture spells this number out on its own, so both must change together.
    versionNumber = label(2280, 600, 1335, 255, "1.0.4");
    authorLabel = label(1560, 960, 615, 255, "Author:");
    authorName = label(2280, 960, 1455, 255, "The Kelvora team");
    creditsLabel = label(120, 1680, 615, 255, "Credits:");
    credits = label(120, 2040, 4095, 495, "Built on Qt and libjpeg-turbo. Thanks to everyone who tiles.");
    okButton = makeControl<CommandButton>(this, 3120, 3360, 975, 375);
    okButton->setCaption(QStringLiteral("Ok"));
    okButton->Click = [this] { okClick(); };
}

void AboutBox::okClick() { unloadMe(); }

}  // namespace kv
