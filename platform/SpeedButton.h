#pragma once

#include <QSize>
#include <QString>
#include <QToolButton>

class QPainter;

namespace platform {

// The form library's speed button: a flat button with a caption, a picture right of it (at
// the picture's own size) or both, that never takes the focus. Buttons of one parent with the
// same non-zero group index form a group whose members release each other: a click puts the
// button down and the others up, and a click on the button already down keeps it down. With
// all up allowed a click toggles the button instead. Group 0 is an ordinary button that never
// stays down. Down draws sunken, up raised. The window's handler binds to clicked, which
// comes after the click has changed Down.
//
// isDown and setDown are the old Down state, not Qt's pressed state, which QAbstractButton
// keeps to itself while the mouse holds the button.
class SpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool allowAllUp READ allowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(bool down READ isDown WRITE setDown)

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index);
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allow) { allowAllUp_ = allow; }

    // Down as set, whatever the order in which a form sets it and the group index; a button of
    // group 0 is never down.
    bool isDown() const { return down_ && groupIndex_ != 0; }
    // Releases the group's other members; runs no handler.
    void setDown(bool down);

    // The caption as shown: in the font "Symbol" the letters its codes stood for.
    QString shownCaption() const;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void downChanged();
    void releaseOthers();
    void drawContent(QPainter& painter, int shift) const;
    QSize pictureSize() const;

    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
};

} // namespace platform
