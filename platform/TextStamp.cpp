#include "platform/TextStamp.h"

#include <QImage>
#include <QPainter>

namespace platform {

namespace {

// Changing values make new texts on every redraw; past this many the stamps start afresh.
constexpr std::size_t kMostStamps = 512;

constexpr QRgb kGround = 0xFF000000;
constexpr QRgb kInk = 0xFFFFFFFF;

// The set pixels of one row as spans, relative to the anchor; false if a pixel is set only
// partly.
bool addInkRow(const QRgb* row, int width, int y, int left, std::vector<Span>& ink)
{
    for (int x = 0; x < width;) {
        if (row[x] == kGround) {
            ++x;
            continue;
        }
        const int from = x;
        while (x < width && row[x] == kInk)
            ++x;
        if (x == from)
            return false;
        ink.push_back({y, left + from, left + x});
    }
    return true;
}

} // namespace

const TextStamp& TextStamps::of(const QString& text)
{
    const auto found = stamps_.find(text);
    if (found != stamps_.end())
        return found->second;
    if (stamps_.size() >= kMostStamps)
        stamps_.clear();
    return stamps_.emplace(text, render(text)).first->second;
}

// Rendered on a ground with room around the glyphs' box, so that no glyph pixel is cut off;
// a set pixel on the ground's edge could have been, so such a text is not stamped.
TextStamp TextStamps::render(const QString& text) const
{
    TextStamp stamp;
    stamp.cell = QSize(metrics_.horizontalAdvance(text), metrics_.ascent() + metrics_.descent());
    stamp.reach = metrics_.boundingRect(text).translated(0, metrics_.ascent());
    const int margin = metrics_.height() + 8;
    const QRect area = (stamp.reach | QRect(QPoint(0, 0), stamp.cell)).adjusted(-margin, -margin, margin, margin);
    QImage ground(area.size(), QImage::Format_RGB32);
    ground.fill(kGround);
    {
        QPainter painter(&ground);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.setPen(QColor::fromRgb(kInk));
        painter.drawText(QPoint(-area.left(), metrics_.ascent() - area.top()), text);
    }
    for (int y = 0; y < ground.height() && stamp.exact; ++y)
        stamp.exact = addInkRow(reinterpret_cast<const QRgb*>(ground.constScanLine(y)), ground.width(),
                                area.top() + y, area.left(), stamp.ink);
    const QRect inner = area.adjusted(1, 1, -1, -1);
    for (const Span& s : stamp.ink)
        if (s.y < inner.top() || s.y > inner.bottom() || s.x0 < inner.left() || s.x1 > inner.right() + 1)
            stamp.exact = false;
    return stamp;
}

} // namespace platform
