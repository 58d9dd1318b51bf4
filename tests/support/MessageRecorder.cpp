/*
 * Swaps the message hook for one that records, and puts the former hook back at the end, so nested
 * recorders must end in reverse order.
 */
#include "MessageRecorder.h"

#include "platform/ModalEvents.h"

#include <gtest/gtest.h>

namespace testing_support {

MessageRecorder::MessageRecorder(Closing closing)
    : previous_(platform::setMessageHook([this, closing](const platform::Message& m) {
        messages_.push_back(m);
        if (closing == Closing::Announced)
            platform::announceModalClosed();
    }))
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
