/*
 * Opens topics in the platform's help window and checks the text and links it shows. A topic is
 * taken to run from the block that carries its anchor to the next block with an anchor.
 * shownHeading and linksOfShownTopic read whichever topic is current, so the checks open a topic
 * first.
 */
#include "HelpTexts.h"

#include "platform/Application.h"
#include "platform/Help.h"

#include <QTextBrowser>
#include <QTextDocument>

namespace Help = platform::Help;

namespace testing_support {

void HelpTexts::SetUp()
{
    platform::Application::setHelpFile(QStringLiteral("Hilfe.hlp"));
}

void HelpTexts::TearDown()
{
    Help::quit();
}

QStringList HelpTexts::anchorNames(const QTextBlock& block)
{
    QStringList names;
    // Anchors belong to the character formats of fragments, so a name can occur twice; callers
    // here only ask whether one is present or whether there are none.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        names += it.fragment().charFormat().anchorNames();
    return names;
}

QTextBlock HelpTexts::shownHeading()
{
    const QTextDocument* document = Help::window()->findChild<QTextBrowser*>()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (anchorNames(block).contains(Help::currentTopic()))
            return block;
    return {};
}

QStringList HelpTexts::linksOfShownTopic()
{
    QStringList links;
    QTextBlock block = shownHeading();
    // The heading has an anchor itself, so its links are read before the test for the next anchor;
    // testing first would end the walk at once.
    do {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QString href = it.fragment().charFormat().anchorHref(); !href.isEmpty())
                links += href;
        block = block.next();
    } while (block.isValid() && anchorNames(block).isEmpty());
    return links;
}

void HelpTexts::expectContentsOpen(bool byContext, const char* firstTopic)
{
    SCOPED_TRACE(byContext ? "context 1" : "Inhalt");
    ASSERT_TRUE(byContext ? Help::showContext(1) : Help::showTopic(QStringLiteral("Inhalt")));
    EXPECT_EQ(Help::currentTopic(), QStringLiteral("Inhalt"));
    EXPECT_TRUE(Help::currentTopicText().startsWith(QStringLiteral("Inhalt\n")));
    EXPECT_TRUE(Help::currentTopicText().contains(QString::fromUtf8(firstTopic)));
    EXPECT_TRUE(recorder.messages().empty());
}

void HelpTexts::expectEveryLinkOpensATopicOfItsOwn()
{
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
    QStringList pending = linksOfShownTopic();
    // With no links to start from, the loop would pass without checking anything.
    ASSERT_FALSE(pending.isEmpty());
    QStringList followed;
    while (!pending.isEmpty()) {
        const QString link = pending.takeFirst();
        // Topics may link back to each other; without this skip such a circle would keep the loop
        // running for ever.
        if (followed.contains(link))
            continue;
        followed += link;
        SCOPED_TRACE(link.toStdString());
        ASSERT_TRUE(link.startsWith(QLatin1Char('#')));
        ASSERT_TRUE(Help::showTopic(link.mid(1)));
        EXPECT_EQ(Help::currentTopic(), link.mid(1));
        // New links go to the end, so the topics named in the contents are opened before those
        // found through them.
        pending += linksOfShownTopic();
    }
    EXPECT_TRUE(recorder.messages().empty());
}

void HelpTexts::expectTopics(const std::vector<HelpTopic>& topics)
{
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
    const QStringList contents = linksOfShownTopic();
    for (const HelpTopic& topic : topics) {
        SCOPED_TRACE(topic.anchor);
        const QString anchor = QString::fromUtf8(topic.anchor);
        EXPECT_TRUE(contents.contains(QLatin1Char('#') + anchor));
        ASSERT_TRUE(Help::showTopic(anchor));
        // The level is 0 for a plain paragraph and also where no block carries the anchor, so both
        // fail here.
        EXPECT_GT(shownHeading().blockFormat().headingLevel(), 0);
        const QString text = Help::currentTopicText();
        // The whole first line is compared, so a heading that merely begins with the expected
        // words fails.
        EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(topic.heading));
        for (const char* phrase : topic.phrases)
            EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase;
    }
    EXPECT_TRUE(recorder.messages().empty());
}

} // namespace testing_support
