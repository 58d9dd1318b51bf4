#pragma once

#include "platform/Messages.h"

#include <vector>

namespace testing_support {

// Records every message while it lives, in place of the modal boxes.
class MessageRecorder {
public:
    MessageRecorder();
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
