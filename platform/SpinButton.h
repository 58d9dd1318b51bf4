#pragma once

#include <QWidget>

class QAbstractButton;
class QTimer;
class QToolButton;

namespace platform {

// The up/down stepper pair: an up half above a down half, filling the widget. Pressing a
// half signals at once; held down it signals again after 400 ms and then every 100 ms until
// it is released, or until a modal window (a message box its click opened) blocks it. The
// repeat runs on the stepper's one child timer, which a test can find and fire instead of
// waiting.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget* parent = nullptr);

    QAbstractButton* upButton() const;
    QAbstractButton* downButton() const;

signals:
    void upClick();
    void downClick();

private:
    QToolButton* makeHalf(Qt::ArrowType arrow);
    void startRepeat();
    void repeat();
    void clickHeldUnlessBlocked();
    QToolButton* heldHalf() const;

    QToolButton* up_;
    QToolButton* down_;
    QTimer* repeatTimer_;
};

} // namespace platform
