#pragma once

#include <QScreen>
#include <QString>

namespace testing_support {

// The offscreen screens of screens.json, by name: "design" 800 x 600, "small" 640 x 480,
// "xga" 1024 x 768, "hd" 1920 x 1080, "tall" 1920 x 1440, "uhd" 3840 x 2160.
QScreen* screenNamed(const QString& name);

// Runs the event loop until nothing is pending, so that queued work has happened.
void settle();

} // namespace testing_support
