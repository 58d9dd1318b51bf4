#pragma once

#include <functional>

class QObject;

namespace benchmarking {

// From now on watches every paint of the application: once a paint of an object that `counts`
// accepts has been shown, the process ends at once (exit code 0), so that timing the whole
// process times its start up to that paint, without the teardown.
void ExitAfterFirstPaint(std::function<bool(QObject& painted)> counts);

} // namespace benchmarking
