#pragma once

#include <QObject>

#include <functional>

namespace platform {

// The old window system sent the windows below a modal dialog or message box a paint message
// once it closed. Whoever repaints then listens here; the modal helpers announce the close.
void onModalClosed(QObject* context, std::function<void()> listener);
void announceModalClosed();

} // namespace platform
