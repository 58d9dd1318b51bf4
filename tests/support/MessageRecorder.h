#pragma once

#include "platform/Messages.h"

#include <vector>

namespace testing_support {

// Records every message while it lives, in place of the modal boxes. Announced, each message
// is a box that the user closed at once: the windows below it are told, as its closing would.
class MessageRecorder {
public:
    enum class Closing { Silent, Announced };

    explicit MessageRecorder(Closing closing = Closing::Silent);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<platform::Message>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    std::vector<platform::Message> messages_;
    platform::MessageHook previous_;
};

// Outside a MessageRecorder a message fails the test, so that no test waits for a user.
void refuseUnrecordedMessages();

} // namespace testing_support
