#include "platform/SpinButton.h"

#include <QApplication>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

namespace {

constexpr int firstRepeatMs = 400;
constexpr int repeatMs = 100;

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent)
    , up_(makeHalf(Qt::UpArrow))
    , down_(makeHalf(Qt::DownArrow))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    // An auto-repeating button signals "pressed" on the press and again at every repeat.
    connect(up_, &QAbstractButton::pressed, this, [this] { repeatUnlessBlocked(up_, &SpinButton::upClick); });
    connect(down_, &QAbstractButton::pressed, this, [this] { repeatUnlessBlocked(down_, &SpinButton::downClick); });
}

// A click may open a modal box, whose event loop goes on running the repeat timer while the
// release goes to the box: the half is let go instead, so one press gives one box.
void SpinButton::repeatUnlessBlocked(QToolButton* half, void (SpinButton::*click)())
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window()) {
        half->setDown(false);
        return;
    }
    emit(this->*click)();
}

QAbstractButton* SpinButton::upButton() const
{
    return up_;
}

QAbstractButton* SpinButton::downButton() const
{
    return down_;
}

QToolButton* SpinButton::makeHalf(Qt::ArrowType arrow)
{
    auto* half = new QToolButton(this);
    half->setArrowType(arrow);
    half->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    half->setMinimumSize(1, 1);
    half->setFocusPolicy(Qt::NoFocus);
    half->setAutoRepeat(true);
    half->setAutoRepeatDelay(firstRepeatMs);
    half->setAutoRepeatInterval(repeatMs);
    return half;
}

} // namespace platform
