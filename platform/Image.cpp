#include "platform/Image.h"

#include "platform/BitmapMemory.h"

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

} // namespace

Image::Image(QWidget* parent)
    : QWidget(parent)
    , canvas_(bitmap_)
{
    // The bitmap covers every pixel of the control: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    canvas_.setDamageListener([this](const QRect& changed) {
        pending_ |= changed;
        update(pending_);
    });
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
void Image::paintEvent(QPaintEvent* event)
{
    pending_ = {};
    QPainter painter(this);
    const bool made = bitmap_.size() == size();
    for (const QRect& exposed : event->region()) {
        if (made)
            painter.drawImage(exposed.topLeft(), bitmap_, exposed);
        else
            painter.fillRect(exposed, Qt::white);
    }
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
