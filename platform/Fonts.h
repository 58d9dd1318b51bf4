#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Font sizes in points become pixels at the 96 dots per inch of the old screens.
int pointsToPixels(int points);
int pixelsToPoints(int pixels);

// A Qt font for one of the old font names: "Arial" is drawn by its metric twin Liberation
// Sans, "MS Sans Serif" by DejaVu Sans, "Symbol" by a font that has its Greek letters.
// Without anti-aliasing, so that drawing a text again in white covers it exactly.
QFont qtFont(const QString& name, int pixelHeight, bool bold, bool italic, bool underline);

// Makes the old font names resolve to the fonts above wherever a widget names them.
void installFontSubstitutions();

} // namespace platform
