/*
 * Turns both kinds of message into a Message and hands it to one place, deliver(). There an
 * installed hook takes the message instead of the modal box. The hook is state shared by the whole
 * program and stays until it is replaced.
 */
#include "platform/Messages.h"

#include "platform/Application.h"
#include "platform/ModalEvents.h"

#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    // Stop shares the final return, which also covers a value outside the enumeration.
    case MessageIcon::Stop: break;
    }
    return QMessageBox::Critical;
}

void showModal(const Message& message)
{
    QMessageBox box(qtIcon(message.icon), message.caption, message.text, QMessageBox::Ok);
    box.exec();
    // Comes after exec() has returned, when the box is closed. A message taken by the hook opens
    // no box and is not announced from here.
    announceModalClosed();
}

MessageHook& currentHook()
{
    static MessageHook hook;
    return hook;
}

void deliver(const Message& message)
{
    if (currentHook())
        currentHook()(message);
    else
        showModal(message);
}

} // namespace

MessageHook setMessageHook(MessageHook hook)
{
    // Moved out before the new hook goes in, so a caller can later put the old one back.
    MessageHook previous = std::move(currentHook());
    currentHook() = std::move(hook);
    return previous;
}

void MessageBox(const QString& text, const QString& caption, MessageIcon icon)
{
    deliver({Message::Kind::Box, icon, caption, text});
}

void ApplicationErrorBox(const QString& text)
{
    deliver({Message::Kind::ApplicationError, MessageIcon::Stop, Application::title(), text});
}

} // namespace platform
