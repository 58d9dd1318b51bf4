/*
 * Keeps the title and the help file name in function-local statics, built on first use, so they
 * can be set even during another object's static initialisation.
 */
#include "platform/Application.h"

namespace platform {

namespace {

QString& titleStore()
{
    static QString value;
    return value;
}

QString& helpFileStore()
{
    static QString value;
    return value;
}

} // namespace

void Application::setTitle(const QString& title) { titleStore() = title; }
QString Application::title() { return titleStore(); }
void Application::setHelpFile(const QString& name) { helpFileStore() = name; }
QString Application::helpFile() { return helpFileStore(); }

} // namespace platform
