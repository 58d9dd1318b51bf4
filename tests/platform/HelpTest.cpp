/*
 * Opens help topics by name and by context number and checks the window, the topic it shows and
 * the messages given when something is not found. The help window is state shared through the Help
 * functions and outlives a single call, so a later call jumps within the open window and the
 * fixture quits it after each test. Failed calls return false, leave the window as it was and give
 * one message. The tests reach the buttons and the text browser as children of the window.
 */
#include "platform/Application.h"
#include "platform/Help.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "support/TestScreens.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace Help = platform::Help;

namespace {

// The test's own help file, HelpSample.html, is the resource ":/help/Hilfe.hlp".
class HelpTest : public ::testing::Test {
protected:
    // Set anew for each test, because one of them switches to a help file that does not exist. The
    // title also appears in the window's and the messages' captions.
    void SetUp() override
    {
        platform::Application::setTitle(QStringLiteral("Zaviv Ivozez"));
        platform::Application::setHelpFile(QStringLiteral("Hilfe.hlp"));
    }
    // Without this, a window left open would be reused by the next test, which may expect none.
    void TearDown() override { Help::quit(); }

    static QTextBrowser* browser() { return Help::window()->findChild<QTextBrowser*>(); }
    // The text must include the ampersand of the shortcut, since QPushButton::text returns it too.
    // A help window must be open.
    static QPushButton* button(const char* text)
    {
        for (QPushButton* b : Help::window()->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(text))
                return b;
        // ADD_FAILURE does not end the test, so the caller still gets the null pointer and has to
        // expect it.
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }
    // Clicks the link whose text is `text` where the browser shows it.
    static void clickLink(const QString& text)
    {
        QTextBrowser* view = browser();
        const QTextDocument* document = view->document();
        // If the text is not found, find returns a null cursor, whose selectionStart is -1.
        const int at = document->find(text).selectionStart();
        ASSERT_GE(at, 0) << text.toStdString();
        QTextCursor cursor(view->document());
        // Two characters into the link, so that the click falls on it and not on its left edge.
        cursor.setPosition(at + 2);
        // cursorRect gives viewport coordinates, so the click goes to the viewport and not to the
        // browser itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(cursor).center());
    }

    testing_support::MessageRecorder recorder;
};

TEST_F(HelpTest, OpensAtTheContentsWithThatTopicsTextAlone)
{
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
    ASSERT_NE(Help::window(), nullptr);
    EXPECT_TRUE(Help::window()->isVisible());
    EXPECT_TRUE(Help::window()->isWindow());
    EXPECT_EQ(Help::window()->parentWidget(), nullptr);
    EXPECT_EQ(Help::window()->windowTitle(), QStringLiteral("Zaviv Ivozez - Hilfe"));
    EXPECT_EQ(Help::currentTopic(), QStringLiteral("Inhalt"));
    EXPECT_EQ(Help::currentTopicText(),
              QStringLiteral("Inhalt\nÜbersicht über die Probethemen.\nZum zweiten Thema"));
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(HelpTest, ContextNumbersLeadToTheTopicThatCarriesThem)
{
    // The number is not the topic's position: 7 leads to the second topic. That case also finds
    // the window already open from the first.
    const struct {
        int context;
        const char* topic;
        const char* firstLine;
    } cases[] = {
        {1, "Inhalt", "Inhalt"},
        {7, "Zweites", "Zweites Thema"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        ASSERT_TRUE(Help::showContext(c.context));
        EXPECT_EQ(Help::currentTopic(), QString::fromUtf8(c.topic));
        // section with 0, 0 takes what stands before the first line break, the topic's heading.
        EXPECT_EQ(Help::currentTopicText().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.firstLine));
    }
}

TEST_F(HelpTest, TheLastTopicRunsToTheEndOfTheFile)
{
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Drittes")));
    EXPECT_EQ(Help::currentTopicText(), QStringLiteral("Drittes Thema\nText des dritten Themas."));
}

TEST_F(HelpTest, ASecondCallReusesTheWindowAndJumps)
{
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
    // A QPointer turns null when its widget is deleted, so a window closed and made anew would not
    // pass for the same one.
    const QPointer<QWidget> first = Help::window();
    first->showMinimized();
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Zweites")));
    EXPECT_EQ(Help::window(), first.data());
    EXPECT_FALSE(first->isMinimized());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(Help::currentTopic(), QStringLiteral("Zweites"));
    int helpWindows = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        helpWindows += w->windowTitle() == first->windowTitle();
    EXPECT_EQ(helpWindows, 1);
}

TEST_F(HelpTest, QuitClosesAndDeletesTheWindow)
{
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
    const QPointer<QWidget> shown = Help::window();
    Help::quit();
    // No events are processed since quit, so the window must be deleted within the call and not
    // later.
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(Help::window(), nullptr);
    EXPECT_EQ(Help::currentTopic(), QString());
    EXPECT_EQ(Help::currentTopicText(), QString());
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Zweites")));
    EXPECT_NE(Help::window(), nullptr);
}

TEST_F(HelpTest, QuitWithNoWindowOpenDoesNothing)
{
    Help::quit();
    Help::quit();
    EXPECT_EQ(Help::window(), nullptr);
    EXPECT_TRUE(recorder.messages().empty());
}

// byContext picks the call, and the field the other call would use is left empty or 0. With the
// missing file even a topic that exists in the sample file gives the message about the file.
TEST_F(HelpTest, AMissingFileOrTopicGivesAMessageAndNoWindow)
{
    const struct {
        const char* file;
        bool byContext;
        const char* topic;
        int context;
        const char* text;
    } cases[] = {
        {"Fehlt.hlp", false, "Inhalt", 0, "Die Hilfedatei „Fehlt.hlp“ wurde nicht gefunden."},
        {"Fehlt.hlp", true, "", 1, "Die Hilfedatei „Fehlt.hlp“ wurde nicht gefunden."},
        {"Hilfe.hlp", false, "Keines", 0, "Das Hilfethema „Keines“ gibt es in der Hilfedatei „Hilfe.hlp“ nicht."},
        {"Hilfe.hlp", true, "", 99,
         "Ein Hilfethema zur Kontextnummer 99 gibt es in der Hilfedatei „Hilfe.hlp“ nicht."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied for each case, so that the count of one below belongs to this call alone.
        recorder.clear();
        platform::Application::setHelpFile(QString::fromUtf8(c.file));
        const bool shown = c.byContext ? Help::showContext(c.context) : Help::showTopic(QString::fromUtf8(c.topic));
        EXPECT_FALSE(shown);
        EXPECT_EQ(Help::window(), nullptr);
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_EQ(recorder.messages()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(recorder.messages()[0].caption, QStringLiteral("Zaviv Ivozez - Hilfe"));
    }
}

TEST_F(HelpTest, AMissingTopicLeavesAnOpenWindowAtItsTopic)
{
    // With a window open, a failed call must neither close it nor move it to another topic.
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Zweites")));
    const QWidget* shown = Help::window();
    EXPECT_FALSE(Help::showTopic(QStringLiteral("Keines")));
    EXPECT_EQ(Help::window(), shown);
    EXPECT_EQ(Help::currentTopic(), QStringLiteral("Zweites"));
    EXPECT_EQ(recorder.messages().size(), 1u);
}

TEST_F(HelpTest, LinksJumpAndTheButtonsGoBackAndToTheContents)
{
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
    // clickLink works with positions on screen, so the window is given time to settle first.
    testing_support::settle();
    QPushButton* back = button("&Zurück");
    ASSERT_NE(back, nullptr);
    // The first topic has nothing before it to go back to; the jump by link below enables the
    // button.
    EXPECT_FALSE(back->isEnabled());

    clickLink(QStringLiteral("Zum zweiten Thema"));
    EXPECT_EQ(Help::currentTopic(), QStringLiteral("Zweites"));
    ASSERT_TRUE(back->isEnabled());

    back->click();
    EXPECT_EQ(Help::currentTopic(), QStringLiteral("Inhalt"));

    ASSERT_TRUE(Help::showTopic(QStringLiteral("Drittes")));
    button("&Inhalt")->click();
    EXPECT_EQ(Help::currentTopic(), QStringLiteral("Inhalt"));
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(HelpTest, CloseButtonDeletesTheWindowAndTheNextCallMakesANewOne)
{
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
    const QPointer<QWidget> shown = Help::window();
    button("&Schließen")->click();
    // Closing by the button takes two steps. The window is forgotten and hidden at once, but the
    // widget still exists, so shown can be used on the next line; it is gone only after settle.
    EXPECT_EQ(Help::window(), nullptr);
    EXPECT_FALSE(shown->isVisible());
    testing_support::settle();
    EXPECT_TRUE(shown.isNull());
    ASSERT_TRUE(Help::showContext(1));
    EXPECT_TRUE(Help::window()->isVisible());
}

TEST_F(HelpTest, TheWindowTakesHalfTheWidthAndTwoThirdsOfTheHeightOfTheAskingWindowsScreen)
{
    // Half the width and two thirds of the height: 960 × 720 comes from a screen of 1920 × 1080,
    // 320 × 320 from one of 640 × 480.
    const struct {
        const char* screen;
        QSize size;
    } cases[] = {
        {"hd", {960, 720}},
        {"small", {320, 320}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        QScreen* screen = testing_support::screenNamed(QString::fromUtf8(c.screen));
        QWidget asking;
        asking.setScreen(screen);
        asking.setGeometry(screen->geometry().adjusted(10, 10, -10, -10));
        asking.show();
        asking.activateWindow();
        testing_support::settle();
        // The help window follows the screen of the active window, so the sizes below mean nothing
        // unless asking really is active.
        ASSERT_EQ(QApplication::activeWindow(), &asking);
        ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
        EXPECT_EQ(Help::window()->size(), c.size);
        EXPECT_EQ(Help::window()->geometry().center(), screen->geometry().center());
        // An open window would be reused for the next screen; quitting makes the next case open
        // and place a new one.
        Help::quit();
    }
}

} // namespace
