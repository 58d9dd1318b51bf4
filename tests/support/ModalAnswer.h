#pragma once

#include "platform/ModalDialog.h"

namespace testing_support {

// While it lives, every modal dialog is answered by `answer` in place of a user: it gets the
// dialog, may set its controls or press its buttons, and returns the dialog's result.
class ModalAnswer {
public:
    explicit ModalAnswer(platform::ModalHook answer);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // How many dialogs were answered.
    int count() const { return count_; }

private:
    platform::ModalHook previous_;
    int count_ = 0;
};

// Outside a ModalAnswer a modal dialog fails the test and is rejected, so that no test waits
// for a user.
void refuseUnansweredDialogs();

} // namespace testing_support
