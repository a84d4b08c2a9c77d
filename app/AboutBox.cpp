#include "app/AboutBox.h"

#include "app/Artwork.h"
#include "app/Program.h"

namespace kv {

AboutBox::AboutBox() : Form({QStringLiteral("About..."), 4320, 4080, BorderStyle::FixedDialog, true}) {
    Image1 = makeControl<ImageBox>(this, 120, 120, 1335, 1455);
    Image1->setPicture(aboutPicture());
    Image1->setStretch(true);
    auto label = [this](double l, double t, double w, double h, const char* text) {
        Label* lb = makeControl<Label>(this, l, t, w, h);
        lb->setCaption(QString::fromUtf8(text));
        lb->setForeColor(0);
        lb->setBackColor(fromQRgb(palette().color(QPalette::Window).rgb()));
        return lb;
    };
    Label1 = label(1560, 120, 2655, 375, "Kelvora");
    Label1->setFontName(QStringLiteral("MS Sans Serif"));
    Label1->setFontSize(12);
    Label1->setFontBold(true);
    Label2 = label(1560, 600, 615, 255, "Version:");
    Label3 = label(2280, 600, 1335, 255, "1.0.4");
    Label4 = label(1560, 960, 615, 255, "Author:");
    Label5 = label(2280, 960, 1455, 255, "The Kelvora team");
    Label6 = label(120, 1680, 615, 255, "Credits:");
    Label7 = label(120, 2040, 4095, 495, "Built on Qt and libjpeg-turbo. Thanks to everyone who tiles.");
    Command1 = makeControl<CommandButton>(this, 3120, 3360, 975, 375);
    Command1->setCaption(QStringLiteral("Ok"));
    Command1->Click = [this] { Command1_Click(); };
}

void AboutBox::Command1_Click() { program().aboutBox.unload(); }

}  // namespace kv
