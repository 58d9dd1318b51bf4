#include "platform/WindowMetrics.h"

#include <QMainWindow>

namespace platform {

int outerWidth(const QWidget* window)
{
    return window->windowHandle() ? window->frameGeometry().width() : window->width();
}

int clientHeight(const QMainWindow* window)
{
    return window->centralWidget()->height();
}

bool isMaximized(const QWidget* window)
{
    return window->isMaximized();
}

} // namespace platform
