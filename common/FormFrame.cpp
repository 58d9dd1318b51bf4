#include "common/FormFrame.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace common {

namespace {

constexpr int kRing = 2;

} // namespace

FormFrame::FormFrame(QWidget* parent)
    : QWidget(parent)
{
    // paint covers every pixel: Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

// A box inside the new one is painted over entirely, so it is dropped.
void FormFrame::outline(const QRect& box)
{
    dropBoxesOfOtherSize();
    outlinedAt_ = size();
    std::erase_if(boxes_, [&box](const QRect& earlier) { return box.contains(earlier); });
    boxes_.push_back(box);
    update(box);
}

QImage FormFrame::bitmap() const
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void FormFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter);
}

void FormFrame::resizeEvent(QResizeEvent* event)
{
    dropBoxesOfOtherSize();
    QWidget::resizeEvent(event);
}

void FormFrame::dropBoxesOfOtherSize()
{
    if (size() != outlinedAt_)
        boxes_.clear();
}

// Boxes outlined at another size are not shown, also where Qt holds back the resize event of a
// hidden widget.
void FormFrame::paint(QPainter& painter) const
{
    painter.fillRect(rect(), Qt::white);
    if (size() != outlinedAt_)
        return;
    for (const QRect& box : boxes_) {
        painter.fillRect(box, Qt::white);
        const int inner = std::max(box.height() - 2 * kRing, 0);
        painter.fillRect(box.left(), box.top(), box.width(), kRing, Qt::black);
        painter.fillRect(box.left(), box.bottom() + 1 - kRing, box.width(), kRing, Qt::black);
        painter.fillRect(box.left(), box.top() + kRing, kRing, inner, Qt::black);
        painter.fillRect(box.right() + 1 - kRing, box.top() + kRing, kRing, inner, Qt::black);
    }
}

} // namespace common
