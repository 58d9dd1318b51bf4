#include "platform/Image.h"

#include <QPaintEvent>
#include <QPainter>


namespace platform {

namespace {

QImage whiteBitmap(QSize size)
{
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    return bitmap;
}

} // namespace

Image::Image(QWidget* parent)
    : QWidget(parent)
    , bitmap_(whiteBitmap(size()))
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
    resizeBitmap(size());
}

void Image::paintEvent(QPaintEvent* event)
{
    pending_ = {};
    QPainter painter(this);
    for (const QRect& exposed : event->region())
        painter.drawImage(exposed.topLeft(), bitmap_, exposed);
}

void Image::resizeEvent(QResizeEvent* event)
{
    resizeBitmap(size());
    QWidget::resizeEvent(event);
}

// Replaces the bitmap in place, since the canvas refers to it.
void Image::resizeBitmap(QSize size) const
{
    if (bitmap_.size() == size)
        return;
    bitmap_ = whiteBitmap(size);
}

} // namespace platform
