#include "platform/SpinButton.h"

#include <QApplication>
#include <QTimer>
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
    , repeatTimer_(new QTimer(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    for (QToolButton* half : {up_, down_}) {
        connect(half, &QAbstractButton::pressed, this, &SpinButton::startRepeat);
        connect(half, &QAbstractButton::released, repeatTimer_, &QTimer::stop);
    }
    connect(repeatTimer_, &QTimer::timeout, this, &SpinButton::repeat);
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
    return half;
}

// The timer starts before the first click, so that it runs on in the event loop of a box the
// click opens and finds the stepper blocked.
void SpinButton::startRepeat()
{
    repeatTimer_->start(firstRepeatMs);
    clickHeldUnlessBlocked();
}

void SpinButton::repeat()
{
    repeatTimer_->start(repeatMs);
    clickHeldUnlessBlocked();
}

// While a modal box is open the release goes to the box: the half is let go instead, so that
// one press gives one box.
void SpinButton::clickHeldUnlessBlocked()
{
    QToolButton* half = heldHalf();
    const QWidget* modal = QApplication::activeModalWidget();
    if (half && modal && modal != window())
        half->setDown(false);
    if (!half || !half->isDown()) {
        repeatTimer_->stop();
        return;
    }
    if (half == up_)
        emit upClick();
    else
        emit downClick();
}

QToolButton* SpinButton::heldHalf() const
{
    if (up_->isDown())
        return up_;
    return down_->isDown() ? down_ : nullptr;
}

} // namespace platform
