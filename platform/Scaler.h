#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Scales a form laid out at its design screen size to the screen it is made on, once, when it
// is made: the form's own position (from its screen's top-left corner) and size and those of
// every control in it, by
// screen.width / design.width in x and screen.height / design.height in y, each rounded.
// Fonts follow the y ratio: every font a control sets itself gets its pixel size scaled (from
// points at 96 dots per inch where it was given in points); controls that inherit their
// font follow their parent's. Menus and the menu bar keep their size and fonts, and what a
// layout places (the central widget of a main window, the halves of a stepper) is left to
// that layout; the controls inside such a widget are scaled relative to it.
void scaleForm(QWidget* form, QSize design, QSize screen);

// The ratios by which scaleForm scaled the window that holds the widget; 1 where it scaled
// none. Fonts follow the y ratio.
struct FormScale {
    double x = 1;
    double y = 1;
};
FormScale formScale(const QWidget* widget);
double fontScale(const QWidget* widget);

} // namespace platform
