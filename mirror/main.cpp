#include "mirror/Main4.h"

#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/QtTexts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installGermanQtTexts();
    platform::Application::setTitle(QStringLiteral("Daduzed"));
    mirror::TForm1 Form1;
    Form1.show();
    return app.exec();
}
