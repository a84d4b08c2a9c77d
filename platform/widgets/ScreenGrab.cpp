/*
 * Grabs the primary screen and fits the picture to the size Screen reports, whatever pixel density
 * the grab had.
 */
#include "platform/widgets/ScreenGrab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "platform/widgets/Screen.h"
#include "platform/raster/Units.h"

namespace kv {

QImage CaptureScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const int width = static_cast<int>(roundHalfEven(Screen::Width()) / Screen::TwipsPerPixelX);
    const int height = static_cast<int>(roundHalfEven(Screen::Height()) / Screen::TwipsPerPixelY);
    QImage shot = screen->grabWindow(0).toImage();
    if (shot.isNull() || shot.width() <= 0 || shot.height() <= 0 || width <= 0 || height <= 0) return {};
    // A 3840 x 2160 grab of a 1920 x 1080 screen is halved here. Equal sizes skip the smoothing,
    // which leaves the pixels exact.
    if (shot.size() != QSize(width, height))
        shot = shot.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A ratio above 1 kept from the grab would make Qt paint the image smaller than its pixel
    // size.
    shot.setDevicePixelRatio(1);
    return shot.convertToFormat(QImage::Format_RGB32);
}

}  // namespace kv
