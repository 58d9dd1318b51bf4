#pragma once

#include "support/MessageRecorder.h"

#include <QStringList>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <vector>

namespace testing_support {

// A topic of a program's help: its anchor, its heading and phrases its text holds.
struct HelpTopic {
    const char* anchor;
    const char* heading;
    std::vector<const char*> phrases;
};

// The help file that the program under test embeds, read through the help window.
class HelpTexts : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // "Inhalt" opens at the contents, and so does context 1 where the program binds F1.
    void expectContentsOpen(bool byContext, const char* firstTopic);
    // From the contents page on, every link of every topic reached leads to a topic of its own.
    void expectEveryLinkOpensATopicOfItsOwn();
    // Each topic is there under its heading with its phrases and linked from the contents.
    void expectTopics(const std::vector<HelpTopic>& topics);

    static QStringList anchorNames(const QTextBlock& block);
    static QTextBlock shownHeading();
    // The targets of the links in the topic on show, as written ("#Linse").
    static QStringList linksOfShownTopic();

    MessageRecorder recorder;
};

} // namespace testing_support
