#include "platform/Scaler.h"

#include "platform/Fonts.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const char* const kScaleX = "platform.scaleX";
const char* const kScaleY = "platform.scaleY";

int scaled(int value, double ratio)
{
    return int(std::lround(value * ratio));
}

bool keepsItsSize(const QWidget* widget)
{
    return widget->isWindow() || qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget);
}

bool placedByLayout(const QWidget* widget)
{
    return widget->parentWidget() && widget->parentWidget()->layout();
}

void scaleFont(QWidget* widget, FormScale ratio)
{
    QFont font = widget->font();
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : pointsToPixels(qRound(font.pointSizeF()));
    font.setPixelSize(std::max(1, scaled(pixels, ratio.y)));
    widget->setFont(font);
}

// A window's position is scaled from the top-left corner of its screen, so that a window on a
// screen right of or below the first one stays on it.
void scaleGeometry(QWidget* widget, FormScale ratio)
{
    const QPoint origin = widget->isWindow() && widget->screen() ? widget->screen()->geometry().topLeft() : QPoint();
    const QRect r = widget->geometry().translated(-origin);
    widget->setGeometry(origin.x() + scaled(r.x(), ratio.x), origin.y() + scaled(r.y(), ratio.y),
                        scaled(r.width(), ratio.x), scaled(r.height(), ratio.y));
}

// Children before their parent: a parent's inherited font is still the design one when a
// child's own font is scaled, and a parent's resize comes last, after which composite
// controls place their inner parts themselves.
void scaleTree(QWidget* widget, FormScale ratio)
{
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!keepsItsSize(child))
            scaleTree(child, ratio);
    if (widget->testAttribute(Qt::WA_SetFont))
        scaleFont(widget, ratio);
    if (widget->isWindow() || !placedByLayout(widget))
        scaleGeometry(widget, ratio);
}

} // namespace

void scaleForm(QWidget* form, QSize design, QSize screen)
{
    const FormScale ratio{double(screen.width()) / design.width(), double(screen.height()) / design.height()};
    scaleTree(form, ratio);
    form->setProperty(kScaleX, ratio.x);
    form->setProperty(kScaleY, ratio.y);
}

FormScale formScale(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const QVariant x = window->property(kScaleX);
    const QVariant y = window->property(kScaleY);
    return {x.isValid() ? x.toDouble() : 1.0, y.isValid() ? y.toDouble() : 1.0};
}

double fontScale(const QWidget* widget)
{
    return formScale(widget).y;
}

} // namespace platform
