#pragma once

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/QtTexts.h"

#include <QApplication>
#include <QString>

namespace common {

// The program block of a bench: the application with the old fonts and Qt's German texts,
// its title (the caption of its error box), the main window `Form1` shown, the message loop.
template <class MainWindow>
int runProgram(int argc, char** argv, const QString& title)
{
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installGermanQtTexts();
    platform::Application::setTitle(title);
    MainWindow Form1;
    Form1.show();
    return app.exec();
}

} // namespace common
