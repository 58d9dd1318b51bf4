#pragma once

class QWidget;

namespace testing_support {

// Hands the native event filters what an X11 window manager sends when it writes one of the
// window's properties (its frame extents, say): the xcb event PropertyNotify for the window.
void reportX11PropertyChange(const QWidget& window);

// The frame width the window metrics read while it lives, in place of the window system's.
class FrameWidthStandIn {
public:
    explicit FrameWidthStandIn(int width);
    ~FrameWidthStandIn();
    FrameWidthStandIn(const FrameWidthStandIn&) = delete;
    FrameWidthStandIn& operator=(const FrameWidthStandIn&) = delete;
};

} // namespace testing_support
