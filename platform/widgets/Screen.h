#pragma once
// The screen as the program sees it: its size in twips at 15 twips a pixel, and the fonts.
#include <QRect>
#include <QString>
#include <QStringList>

namespace kv {

class Screen {
public:
    static constexpr int TwipsPerPixelX = 15;
    static constexpr int TwipsPerPixelY = 15;
    static double Width();   // primary screen, twips
    static double Height();
    static int FontCount();
    static QString Fonts(int i);  // 0 .. FontCount - 1; error 380 otherwise
    // The available (work-area) width of the primary screen in twips: a maximised window's width.
    static double AvailableWidth();
    static double AvailableHeight();
    // The whole primary screen in pixels, panels included: where a full-screen window lies.
    static QRect Geometry();

private:
    static const QStringList& families();
};

}  // namespace kv
