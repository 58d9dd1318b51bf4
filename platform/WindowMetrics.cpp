#include "platform/WindowMetrics.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMainWindow>
#include <QWindow>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// The native window's frame, not the widget's: the widget takes over geometry and frame only
// with its move and resize events, while the native window reads the frame extents again
// whenever the window manager has changed them.
int systemFrameWidth(const QWidget* window)
{
    return window->windowHandle()->frameGeometry().width();
}

FrameWidthSource& frameWidthSource()
{
    static FrameWidthSource source = systemFrameWidth;
    return source;
}

// An xcb event is a property change of `window`: the X11 event code PropertyNotify in its first
// byte (whose top bit marks an event another client sent), the window in bytes 4 to 7.
bool isPropertyChangeOf(const void* event, WId window)
{
    constexpr unsigned char PropertyNotify = 28;
    const auto* bytes = static_cast<const unsigned char*>(event);
    std::uint32_t target = 0;
    std::memcpy(&target, bytes + 4, sizeof target);
    return (bytes[0] & 0x7f) == PropertyNotify && target == window;
}

// Watches the window system's native events for reports on one window's frame; the filter
// takes itself out of the application when it is destroyed with the window.
class FrameReports : public QObject, public QAbstractNativeEventFilter {
public:
    FrameReports(QWidget* window, std::function<void()> reported)
        : QObject(window), window_(window), reported_(std::move(reported))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // Qt has not yet taken the event in, so the report is answered from the event loop.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const QWindow* native = window_->windowHandle();
        if (eventType == "xcb_generic_event_t" && native && native->handle()
            && isPropertyChangeOf(message, native->winId()))
            QMetaObject::invokeMethod(this, reported_, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> reported_;
};

} // namespace

int outerWidth(const QWidget* window)
{
    return window->windowHandle() ? frameWidthSource()(window) : window->width();
}

void setFrameWidthSource(FrameWidthSource source)
{
    frameWidthSource() = source ? std::move(source) : FrameWidthSource(systemFrameWidth);
}

void onFrameReport(QWidget* window, std::function<void()> reported)
{
    new FrameReports(window, std::move(reported));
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
