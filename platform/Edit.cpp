/*
 * Turns a key press into a one-byte character, lets the handler change it, and acts on the result.
 * Keys for which typedKey gives nothing go straight to QLineEdit. The read-only state and the
 * typing limit are tested after the handler, which therefore also sees keys that are then not
 * typed.
 */
#include "platform/Edit.h"

#include <QKeyEvent>

namespace platform {

namespace {

constexpr char backspaceKey = 8;
constexpr char enterKey = 13;
constexpr char escapeKey = 27;

bool isStandardEditShortcut(const QKeyEvent& event)
{
    for (const auto key : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
                           QKeySequence::Redo, QKeySequence::SelectAll})
        if (event.matches(key))
            return true;
    return false;
}

} // namespace

Edit::Edit(QWidget* parent)
    : QLineEdit(parent)
{
}

void Edit::setKeyPressHandler(KeyPressHandler handler)
{
    handler_ = std::move(handler);
}

std::optional<char> Edit::typedKey(const QKeyEvent& event)
{
    // Shortcuts are tested first because one may use a key handled below, such as Alt+Backspace
    // for undo on Windows.
    if (isStandardEditShortcut(event))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return backspaceKey;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return enterKey;
    case Qt::Key_Escape:
        return escapeKey;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || !text[0].isPrint())
        return std::nullopt;
    const char16_t c = text[0].unicode();
    // Where char is signed, 0xE9 becomes negative here; type goes back through unsigned char to
    // insert é.
    return c <= 0xFF ? char(c) : '?';
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    std::optional<char> key = typedKey(*event);
    if (!key) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (handler_)
        handler_(*key);
    type(*key, event);
}

void Edit::type(char key, QKeyEvent* event)
{
    if (key == 0)
        return;
    // If the handler turned an "a" into 13, the event still carries the "a", and passing it on
    // would insert it.
    if (key == enterKey || key == escapeKey) {
        // Nothing goes into the text; the Enter and Escape keys still signal as usual.
        if (typedKey(*event) == key)
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (isReadOnly())
        return;
    if (key == backspaceKey)
        QLineEdit::backspace();
    else if (typingFits())
        insert(QString(QChar(char16_t(static_cast<unsigned char>(key)))));
}

// Whether one more typed character keeps the text within the typing limit; a selection is
// replaced by what is typed.
bool Edit::typingFits() const
{
    // With a limit of 5, five characters and two of them selected, 5 - 2 + 1 = 4 fits.
    return typingLimit_ <= 0 || text().size() - selectedText().size() + 1 <= typingLimit_;
}

} // namespace platform
