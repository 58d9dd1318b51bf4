#pragma once

class QMainWindow;
class QWidget;

namespace platform {

// The window's width with its frame (frameGeometry) once it exists on the screen, its width
// before.
int outerWidth(const QWidget* window);

// The height of the client area below the menu bar: the central widget's height.
int clientHeight(const QMainWindow* window);

bool isMaximized(const QWidget* window);

} // namespace platform
