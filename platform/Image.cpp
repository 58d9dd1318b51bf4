#include "platform/Image.h"

#include "platform/BitmapMemory.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

namespace {

QImage whiteBitmap(QSize size)
{
    QImage bitmap = newRgb32Image(size);
    bitmap.fill(Qt::white);
    return bitmap;
}

// Asks the image to hand what changed to Qt; posted when the first change is drawn.
const QEvent::Type showChangesEvent = QEvent::Type(QEvent::registerEventType());

// From this many pixels on, changes are shown as their tiles. On a 4K screen (a bench of
// 5.3 million pixels) the copy to the screen is bound by memory and the tiles halve it; on a
// full-HD one (1.3 million) the bitmap's rows stay in the cache, the tiles save about as much
// as they cost, and one rectangle is the simpler copy.
constexpr qsizetype tilesFromPixels = 3'000'000;

} // namespace

Image::Image(QWidget* parent)
    : QWidget(parent)
    , canvas_(bitmap_)
{
    // The bitmap covers every pixel of the control: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    canvas_.setDamageListener(
        [this](const QRect& changed, std::span<const Span> rows) { noteChange(changed, rows); });
}

Canvas& Image::canvas()
{
    resizeBitmap(size());
    return canvas_;
}

const QImage& Image::bitmap() const
{
    resizeBitmap(size());
    return bitmap_;
}

void Image::setBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    dropBitmapOfOtherSize();
}

// A bitmap not made yet at this size would be all white: white is shown without making it.
// Each rectangle is copied under a clip of its own: under the clip of a region of many
// rectangles Qt blends the copy span by span, which is slower than copying the rows.
void Image::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const bool made = bitmap_.size() == size();
    for (const QRect& exposed : event->region()) {
        painter.setClipRect(exposed);
        if (made)
            painter.drawImage(exposed.topLeft(), bitmap_, exposed);
        else
            painter.fillRect(exposed, Qt::white);
    }
}

bool Image::event(QEvent* event)
{
    if (event->type() != showChangesEvent)
        return QWidget::event(event);
    showChanges();
    return true;
}

// The first change since the last handing over asks Qt for a paint at once; the rest follow in
// one piece from the posted event, which Qt delivers before that paint, whose request it posts
// at a lower priority.
void Image::noteChange(const QRect& changed, std::span<const Span> rows)
{
    if (tiles_.area() != bitmap_.size()) {
        showChanges();
        tiles_.resize(bitmap_.size());
    }
    const bool first = pending_.isEmpty();
    pending_ |= changed;
    if (showsTiles())
        markTiles(changed, rows);
    if (first) {
        update(showsTiles() ? tiles_.region(changed) : QRegion(changed));
        QCoreApplication::postEvent(this, new QEvent(showChangesEvent));
    }
}

void Image::markTiles(const QRect& changed, std::span<const Span> rows)
{
    if (rows.empty())
        tiles_.mark(changed);
    else
        tiles_.markRows(rows);
}

bool Image::showsTiles() const
{
    return bitmap_.width() * qsizetype(bitmap_.height()) >= tilesFromPixels;
}

void Image::showChanges()
{
    if (pending_.isEmpty())
        return;
    if (showsTiles())
        update(tiles_.region(pending_));
    else
        update(pending_);
    pending_ = {};
    tiles_.clear();
}

void Image::resizeEvent(QResizeEvent* event)
{
    dropBitmapOfOtherSize();
    QWidget::resizeEvent(event);
}

void Image::dropBitmapOfOtherSize()
{
    if (bitmap_.size() != size())
        bitmap_ = QImage();
}

// Replaces the bitmap in place, since the canvas refers to it.
void Image::resizeBitmap(QSize size) const
{
    if (bitmap_.size() == size)
        return;
    bitmap_ = whiteBitmap(size);
}

} // namespace platform
