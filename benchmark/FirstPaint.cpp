#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>
#include <utility>

namespace benchmarking {

namespace {

// The paint event runs before the window's backing store is flushed; the exit is queued
// behind that flush.
class PaintWatch : public QObject {
public:
    PaintWatch(std::function<bool(QObject&)> counts, QObject* parent) : QObject(parent), counts_(std::move(counts)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && counts_(*watched))
            QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<bool(QObject&)> counts_;
};

} // namespace

void ExitAfterFirstPaint(std::function<bool(QObject& painted)> counts)
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new PaintWatch(std::move(counts), app));
}

} // namespace benchmarking
