/*
 * Loads Qt's German catalogue and installs it, handing back the translator only when both steps
 * succeed.
 */
#include "platform/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

QTranslator* installGermanQtTexts()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return translator;
    // Otherwise the application, its parent, would keep it until exit.
    delete translator;
    return nullptr;
}

} // namespace platform
