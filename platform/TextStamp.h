#pragma once

#include "platform/Spans.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>

#include <unordered_map>
#include <vector>

namespace platform {

// A text as one face writes it, laid out and rendered once: the cell it stands in, the box its
// glyphs reach, and the rows of pixels they set, all relative to the top-left anchor. Texts
// are aliased, so a glyph pixel is either set in the text colour or left alone, wherever the
// text stands.
struct TextStamp {
    QSize cell;
    QRect reach;
    std::vector<Span> ink;
    // False where rendering set a pixel only partly; such a text is drawn by Qt each time.
    bool exact = true;
};

// The stamps of the texts written in one face. Bench labels are few and come back with every
// redraw, so shaping and rendering them again each time would cost more than all the lines.
class TextStamps {
public:
    TextStamps(const QFont& font, const QFontMetrics& metrics) : font_(font), metrics_(metrics) {}

    const TextStamp& of(const QString& text);

private:
    TextStamp render(const QString& text) const;

    QFont font_;
    QFontMetrics metrics_;
    std::unordered_map<QString, TextStamp> stamps_;
};

} // namespace platform
