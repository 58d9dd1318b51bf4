#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

// The yardstick of the programs' start: a bare Qt main window shown maximised with one label,
// so that it starts the font system as every program does, up to its first paint shown.

namespace {

void exitAfterWindowPainted()
{
    benchmarking::ExitAfterFirstPaint([](QObject& painted) { return painted.isWidgetType(); });
}

} // namespace

int main(int argc, char** argv)
{
    qAddPreRoutine(exitAfterWindowPainted);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Lumarin")));
    window.showMaximized();
    return app.exec();
}
