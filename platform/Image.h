#pragma once

#include "platform/Canvas.h"
#include "platform/ChangedTiles.h"

#include <QImage>
#include <QWidget>

namespace platform {

// A control that keeps what was drawn on it: an RGB32 bitmap the size of the control, white
// where nothing was drawn, and a canvas over it. The screen only ever shows the bitmap: what
// the drawing calls changed since the last showing is repainted, on a large bitmap as the
// tiles that changed, else as one rectangle.
class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget* parent = nullptr);

    // Both follow a size set while the control was hidden (when Qt holds back its resize
    // event), so that drawing before the first show lands in a bitmap of the right size.
    Canvas& canvas();
    const QImage& bitmap() const;
    int ClientHeight() const { return height(); }

    // Moves and resizes the control and its bitmap at once, so that drawing can follow right
    // away. A bitmap of a new size starts white: what was drawn for the old size was mapped
    // for it and could not be erased at the new one.
    void setBounds(int left, int top, int width, int height);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A new size takes effect when the bitmap is next used, drawn on or shown: sizes the
    // control passes through before then cost nothing.
    void resizeBitmap(QSize size) const;
    void dropBitmapOfOtherSize();
    // A change as the canvas reports it: its rectangle, and the rows it painted where it has
    // them, which mark fewer tiles than the rectangle of a slanted line does.
    void noteChange(const QRect& changed, std::span<const Span> rows);
    void markTiles(const QRect& changed, std::span<const Span> rows);
    bool showsTiles() const;
    void showChanges();

    mutable QImage bitmap_;
    Canvas canvas_;
    QRect pending_; // the bounds of what was drawn since it was last handed to Qt
    ChangedTiles tiles_;
};

} // namespace platform
