#include "platform/Fonts.h"
#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no window system; CTest does that before it sets one up.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    testing_support::refuseUnansweredDialogs();
    testing_support::refuseUnrecordedMessages();
    return RUN_ALL_TESTS();
}
