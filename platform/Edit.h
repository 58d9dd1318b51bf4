#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

namespace platform {

// An edit field whose owner sees every typed character before it goes in, as a 1-byte
// Latin-1 character it may change: printable characters as themselves (one outside Latin-1
// as '?'), Backspace as 8, Enter and Return as 13, Escape as 27. Set to 0 the key is
// swallowed; 8 acts as Backspace; 13 and 27 insert nothing (the Enter and Escape keys then go
// on as in any line edit); any other character is typed in place of the original.
// Keys without a character and the standard edit shortcuts (paste, copy, cut, undo, redo,
// select all) bypass the handler.
class Edit : public QLineEdit {
    Q_OBJECT
    // The longest text that typing may produce (0: no limit). setText, paste and drop are not
    // limited.
    Q_PROPERTY(int typingLimit READ typingLimit WRITE setTypingLimit)

public:
    using KeyPressHandler = std::function<void(char& key)>;

    explicit Edit(QWidget* parent = nullptr);

    void setKeyPressHandler(KeyPressHandler handler);

    int typingLimit() const { return typingLimit_; }
    void setTypingLimit(int limit) { typingLimit_ = limit; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static std::optional<char> typedKey(const QKeyEvent& event);
    void type(char key, QKeyEvent* event);
    bool typingFits() const;

    KeyPressHandler handler_;
    int typingLimit_ = 0;
};

} // namespace platform
