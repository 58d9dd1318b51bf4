#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

namespace common {

// The form's client area behind the bench, the strip and the panels: white, with the black
// frames the paint handler draws round the bench, each a ring 2 pixels wide inside its box over
// a white inside. What it shows stays until the widget takes another size, as on a bitmap of its
// size, but it keeps only the boxes and paints them when shown.
class FormFrame : public QWidget {
    Q_OBJECT
public:
    explicit FormFrame(QWidget* parent = nullptr);

    // A frame inside `box`, over what was outlined before.
    void outline(const QRect& box);
    // What it shows, as an RGB32 image of its size.
    QImage bitmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paint(QPainter& painter) const;
    void dropBoxesOfOtherSize();

    std::vector<QRect> boxes_; // in the order outlined; none lies inside a later one
    QSize outlinedAt_;         // the widget's size when they were outlined
};

} // namespace common
