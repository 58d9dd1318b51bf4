#pragma once

#include "platform/Image.h"

#include <functional>

namespace platform {

// An image whose owner repaints its ground on request: Refresh runs the paint handler at
// once, which draws into the retained bitmap like any other drawing.
class PaintBox : public Image {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    void setOnPaint(std::function<void()> handler);
    void Refresh();

private:
    std::function<void()> onPaint_;
};

} // namespace platform
