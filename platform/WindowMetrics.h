#pragma once

#include <functional>

class QMainWindow;
class QWidget;

namespace platform {

// The window's width with its frame (its native window's frameGeometry) once it exists on the
// screen, its width before.
int outerWidth(const QWidget* window);

// Where outerWidth reads the width with the frame of a window on the screen. A test may put
// another source in its place; an empty one puts the window system's back.
using FrameWidthSource = std::function<int(const QWidget* window)>;
void setFrameWidthSource(FrameWidthSource source);

// Calls `reported` after each report of the window system that may give `window` another frame
// without a move or resize event: under X11 a change of one of the window's properties, among
// them the frame extents the window manager writes. It runs from the event loop once the window
// system has taken the report in, for as long as the window lives.
void onFrameReport(QWidget* window, std::function<void()> reported);

// The height of the client area below the menu bar: the central widget's height.
int clientHeight(const QMainWindow* window);

bool isMaximized(const QWidget* window);

} // namespace platform
