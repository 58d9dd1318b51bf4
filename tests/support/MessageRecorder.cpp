#include "MessageRecorder.h"

#include <gtest/gtest.h>

namespace testing_support {

MessageRecorder::MessageRecorder()
    : previous_(platform::setMessageHook([this](const platform::Message& m) { messages_.push_back(m); }))
{
}

MessageRecorder::~MessageRecorder()
{
    platform::setMessageHook(std::move(previous_));
}

void refuseUnrecordedMessages()
{
    platform::setMessageHook([](const platform::Message& m) {
        ADD_FAILURE() << "a message was shown with no recorder: " << m.text.toStdString();
    });
}

} // namespace testing_support
