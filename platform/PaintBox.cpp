/*
 * Runs the stored handler directly inside Refresh, and does nothing while none is set.
 */
#include "platform/PaintBox.h"

namespace platform {

PaintBox::PaintBox(QWidget* parent)
    : Image(parent)
{
}

void PaintBox::setOnPaint(std::function<void()> handler)
{
    onPaint_ = std::move(handler);
}

void PaintBox::Refresh()
{
    if (onPaint_)
        onPaint_();
}

} // namespace platform
