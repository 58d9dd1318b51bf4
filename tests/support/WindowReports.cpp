/*
 * Imitates what a window system supplies: a property event for the native filters, and a frame
 * width.
 */
#include "WindowReports.h"

#include "platform/WindowMetrics.h"

#include <QAbstractEventDispatcher>
#include <QWidget>
#include <QWindow>

#include <array>
#include <cstdint>
#include <cstring>

namespace testing_support {

void reportX11PropertyChange(const QWidget& window)
{
    constexpr unsigned char PropertyNotify = 28;
    std::array<unsigned char, 32> event{};
    event[0] = PropertyNotify;
    // windowHandle() is null until the widget has a native window.
    const auto id = std::uint32_t(window.windowHandle()->winId());
    // The event's window field is the 32 bits at byte 4.
    std::memcpy(event.data() + 4, &id, sizeof id);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event.data(), &result);
}

FrameWidthStandIn::FrameWidthStandIn(int width)
{
    platform::setFrameWidthSource([width](const QWidget*) { return width; });
}

FrameWidthStandIn::~FrameWidthStandIn()
{
    platform::setFrameWidthSource({});
}

} // namespace testing_support
