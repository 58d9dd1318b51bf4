#include "MessageRecorder.h"

namespace testing_support {

MessageRecorder::MessageRecorder()
    : previous_(platform::setMessageHook([this](const platform::Message& m) { messages_.push_back(m); }))
{
}

MessageRecorder::~MessageRecorder()
{
    platform::setMessageHook(std::move(previous_));
}

} // namespace testing_support
