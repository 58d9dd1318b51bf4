/*
 * Swaps the modal hook for one that counts and answers dialogs, and puts the former hook back at
 * the end, so nested answers must end in reverse order.
 */
#include "support/ModalAnswer.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace testing_support {

ModalAnswer::ModalAnswer(platform::ModalHook answer)
{
    previous_ = platform::setModalHook([this, answer = std::move(answer)](QDialog& dialog) {
        // Counted first, so the count already includes this dialog while its answer runs.
        ++count_;
        return answer(dialog);
    });
}

ModalAnswer::~ModalAnswer()
{
    platform::setModalHook(std::move(previous_));
}

void refuseUnansweredDialogs()
{
    platform::setModalHook([](QDialog& dialog) {
        ADD_FAILURE() << "a modal dialog was shown with no answer: " << dialog.windowTitle().toStdString();
        return int(QDialog::Rejected);
    });
}

} // namespace testing_support
