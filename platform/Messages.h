#pragma once

#include <QString>

#include <functional>

namespace platform {

enum class MessageIcon { Stop, Warning, Information };

struct Message {
    enum class Kind { Box, ApplicationError };
    Kind kind;
    MessageIcon icon;
    QString caption;
    QString text;
};

// Where messages go: a modal box with an OK button by default; tests record them instead.
using MessageHook = std::function<void(const Message&)>;

// Replaces the hook and returns the one before; an empty hook puts the modal box back.
MessageHook setMessageHook(MessageHook hook);

// A message box without owner window: icon, caption, text and an OK button.
void MessageBox(const QString& text, const QString& caption, MessageIcon icon = MessageIcon::Stop);
// The application's error box: the application title as caption, the text with a stop icon.
void ApplicationErrorBox(const QString& text);

} // namespace platform
