#pragma once

#include <QLabel>
#include <QString>

namespace platform {

// Captions of labels the old way: a label whose font is "Symbol" shows the Unicode letters its
// caption's codes stood for in that font.
void setCaption(QLabel* label, const QString& caption);
// Font name and size (in points) of a label; its style and colour stay. On a form scaled up
// to a screen larger than its design the size grows with the form's fonts, so that a value
// keeps its size beside its caption; elsewhere it is the size given.
void setLabelFont(QLabel* label, const QString& name, int points);
// Rewrites the captions of every label below root that the form gave the Symbol font.
void showSymbolCaptions(QWidget* root);

} // namespace platform
