/*
 * Checks that message boxes arrive at a recorder through a replaceable hook, and that listeners
 * hear when a modal window has closed. Recorders nest, each giving the hook back at its end, and a
 * listener lasts as long as its context object.
 */
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/ModalEvents.h"
#include "support/MessageRecorder.h"

#include <QObject>
#include <gtest/gtest.h>

TEST(MessagesTest, BoxesReachTheHookWithIconCaptionAndText)
{
    testing_support::MessageRecorder recorder;
    platform::Application::setTitle(QStringLiteral("Zaviv Ivozez"));
    platform::MessageBox(QStringLiteral("Ungültige Eingabe"), QStringLiteral("Problem"));
    platform::ApplicationErrorBox(QStringLiteral("'x' ist kein gültiger Gleitkommawert."));
    // Fatal, because the lines below index both messages.
    ASSERT_EQ(recorder.messages().size(), 2u);
    const platform::Message& box = recorder.messages()[0];
    EXPECT_EQ(box.kind, platform::Message::Kind::Box);
    // The call names no icon, so Stop is what a plain box gets.
    EXPECT_EQ(box.icon, platform::MessageIcon::Stop);
    EXPECT_EQ(box.caption, QStringLiteral("Problem"));
    EXPECT_EQ(box.text, QStringLiteral("Ungültige Eingabe"));
    const platform::Message& error = recorder.messages()[1];
    EXPECT_EQ(error.kind, platform::Message::Kind::ApplicationError);
    // An error box has no caption argument and shows the application title, which is why the title
    // is set first.
    EXPECT_EQ(error.caption, QStringLiteral("Zaviv Ivozez"));
}

TEST(MessagesTest, RecorderGivesTheHookBackWhenItEnds)
{
    testing_support::MessageRecorder outer;
    {
        testing_support::MessageRecorder inner;
        platform::MessageBox(QStringLiteral("a"), QStringLiteral("b"));
        EXPECT_EQ(inner.messages().size(), 1u);
    }
    platform::MessageBox(QStringLiteral("c"), QStringLiteral("d"));
    // Only "c" is here: "a" went to the inner recorder alone.
    ASSERT_EQ(outer.messages().size(), 1u);
    EXPECT_EQ(outer.messages()[0].text, QStringLiteral("c"));
}

TEST(ModalEventsTest, ListenersHearAClosedModalUntilTheirContextEnds)
{
    int heard = 0;
    {
        QObject context;
        platform::onModalClosed(&context, [&] { ++heard; });
        platform::announceModalClosed();
        EXPECT_EQ(heard, 1);
    }
    // The context is gone, so this announcement must not reach the listener, and the count stays
    // at 1.
    platform::announceModalClosed();
    EXPECT_EQ(heard, 1);
}
