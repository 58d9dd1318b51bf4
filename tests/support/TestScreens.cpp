/*
 * Looks up an offscreen screen by name and works off the event loop for the tests.
 */
#include "TestScreens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

#include <stdexcept>

namespace testing_support {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    throw std::runtime_error("no offscreen screen named " + name.toStdString());
}

void settle()
{
    // Handlers may post further events, which the later passes pick up; 5 is the limit in
    // milliseconds.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace testing_support
