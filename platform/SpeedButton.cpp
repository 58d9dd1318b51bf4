#include "platform/SpeedButton.h"

#include "platform/SymbolFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <qdrawutil.h>

namespace platform {

namespace {

constexpr int pictureSpacing = 4; // between the caption and the picture

} // namespace

SpeedButton::SpeedButton(QWidget* parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setGroupIndex(int index)
{
    groupIndex_ = index;
    downChanged();
}

void SpeedButton::setDown(bool down)
{
    down_ = down;
    downChanged();
}

// A button that is now down releases the others of its group.
void SpeedButton::downChanged()
{
    if (isDown())
        releaseOthers();
    update();
}

QString SpeedButton::shownCaption() const
{
    return isSymbolFont(font().family()) ? symbolToUnicode(text()) : text();
}

// Qt calls this on every click, before it signals clicked.
void SpeedButton::nextCheckState()
{
    if (groupIndex_ != 0)
        setDown(allowAllUp_ ? !isDown() : true);
}

// The face as the old buttons had it: raised, or sunken while the mouse holds the button and
// while it is down.
void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool sunken = isDown() || QAbstractButton::isDown();
    qDrawWinButton(&painter, rect(), palette(), sunken);
    drawContent(painter, sunken ? 1 : 0);
}

// The caption and the picture right of it, centred together and moved by shift right and down.
void SpeedButton::drawContent(QPainter& painter, int shift) const
{
    const QString caption = shownCaption();
    const QSize picture = pictureSize();
    const int captionWidth = QFontMetrics(font()).horizontalAdvance(caption);
    const int spacing = captionWidth > 0 && !picture.isEmpty() ? pictureSpacing : 0;
    const int left = (width() - captionWidth - spacing - picture.width()) / 2 + shift;
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QRect(left, shift, captionWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, caption);
    if (picture.isEmpty())
        return;
    const QPoint at(left + captionWidth + spacing, (height() - picture.height()) / 2 + shift);
    painter.drawPixmap(at, icon().pixmap(picture, isEnabled() ? QIcon::Normal : QIcon::Disabled));
}

void SpeedButton::releaseOthers()
{
    if (!parentWidget())
        return;
    for (SpeedButton* other : parentWidget()->findChildren<SpeedButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != this && other->groupIndex_ == groupIndex_)
            other->setDown(false);
}

// The picture's own size (a form's picture is one image); none without a picture.
QSize SpeedButton::pictureSize() const
{
    const QList<QSize> sizes = icon().availableSizes();
    return sizes.isEmpty() ? QSize(0, 0) : sizes.constFirst();
}

} // namespace platform
