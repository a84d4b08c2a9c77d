#pragma once
// The rubber bands that preview a two-click shape over the master tile: the line band, the vertical
// band and the rectangle band. While one of them shows, the "Draw" window's timer gives each shown
// band a new random colour every tick; with none shown the timer stands still.
#include <QWidget>

namespace kv {

class DrawWindow;
class Random;

void ShowBand(DrawWindow& form, QWidget& band);
void HideBand(DrawWindow& form, QWidget& band);
// For code that hides bands among other overlays.
void StopBlinkWhenNoBandShows(DrawWindow& form);
void BlinkBands(DrawWindow& form, Random& random);

}  // namespace kv
