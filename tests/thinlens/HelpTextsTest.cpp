#include "platform/Application.h"
#include "platform/Help.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <vector>

namespace Help = platform::Help;

namespace {

// The help file that thinlens embeds, read through the help window.
class HelpTextsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Application::setHelpFile(QStringLiteral("Hilfe.hlp")); }
    void TearDown() override { Help::quit(); }

    static QStringList anchorNames(const QTextBlock& block)
    {
        QStringList names;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names += it.fragment().charFormat().anchorNames();
        return names;
    }
    static QTextBlock shownHeading()
    {
        const QTextDocument* document = Help::window()->findChild<QTextBrowser*>()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            if (anchorNames(block).contains(Help::currentTopic()))
                return block;
        return {};
    }
    // The targets of the links in the topic on show, as written ("#Linse").
    static QStringList linksOfShownTopic()
    {
        QStringList links;
        QTextBlock block = shownHeading();
        do {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (const QString href = it.fragment().charFormat().anchorHref(); !href.isEmpty())
                    links += href;
            block = block.next();
        } while (block.isValid() && anchorNames(block).isEmpty());
        return links;
    }

    testing_support::MessageRecorder recorder;
};

TEST_F(HelpTextsTest, OpensAtTheContentsByItsIdentifierAndByContextOne)
{
    for (const bool byContext : {false, true}) {
        SCOPED_TRACE(byContext ? "context 1" : "Inhalt");
        ASSERT_TRUE(byContext ? Help::showContext(1) : Help::showTopic(QStringLiteral("Inhalt")));
        EXPECT_EQ(Help::currentTopic(), QStringLiteral("Inhalt"));
        EXPECT_TRUE(Help::currentTopicText().startsWith(QStringLiteral("Inhalt\n")));
        EXPECT_TRUE(Help::currentTopicText().contains(QStringLiteral("Die optische Bank")));
    }
    EXPECT_TRUE(recorder.messages().empty());
}

// From the contents page on, every link of every topic reached leads to a topic of its own.
TEST_F(HelpTextsTest, EveryLinkOpensATopicOfItsOwn)
{
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
    QStringList pending = linksOfShownTopic();
    ASSERT_FALSE(pending.isEmpty());
    QStringList followed;
    while (!pending.isEmpty()) {
        const QString link = pending.takeFirst();
        if (followed.contains(link))
            continue;
        followed += link;
        SCOPED_TRACE(link.toStdString());
        ASSERT_TRUE(link.startsWith(QLatin1Char('#')));
        ASSERT_TRUE(Help::showTopic(link.mid(1)));
        EXPECT_EQ(Help::currentTopic(), link.mid(1));
        pending += linksOfShownTopic();
    }
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(HelpTextsTest, TheTopicsAreThereUnderTheirHeadingsAndLinkedFromTheContents)
{
    const struct {
        const char* anchor;
        const char* heading;
        std::vector<const char*> phrases;
    } topics[] = {
        {"Bank", "Die optische Bank", {"optische Achse", "Teilstriche", "Sammellinse", "F´", "Gegenstand und Bild"}},
        {"Bemassungsstreifen", "Der Bemaßungsstreifen", {"Gauß:", "Newton:", "f´", "x´"}},
        {"Wertefelder", "Zahlen eingeben", {"Eingabetaste", "um 0,5", "Komma", "Ungültige Eingabe"}},
        {"Linse", "Bereich „Linse“", {"Brennweite f", "Bildschirm scrollen"}},
        {"Pfeil", "Bereich „Gegenstand : Pfeil“", {"g:", "G:", "b =", "B =", "V = -b/g ="}},
        {"Fahne", "Bereich „Fahne“", {"Δx:", "Y:", "V =", "Y´ =", "Δx´", "τ ="}},
        {"BlendeBereich", "Bereich „Blende“", {"X:", "Breite:"}},
        {"Farbwerte", "Bereiche „Brennweiten“ und „b“/„Y“", {"gelbes, rotes und blaues", "Bildgröße"}},
        {"Datei", "Menü „Datei“", {"Neu", "Drucken", "Druckereinrichten...", "Beenden"}},
        {"Optionen", "Menü „Optionen“", {"Licht...", "Abbildungsgegenstand..."}},
        {"BlendeMenue", "Menü „Blende“", {"Blende"}},
        {"Ansicht", "Menü „Ansicht“",
         {"x-Achse stauchen", "Strahldicke...", "Gauß", "Newton", "Schirm", "neues Fenster"}},
        {"Abbildungsfehler", "Menü „Abbildungsfehler“", {"Chromatische Aberration"}},
        {"HilfeMenue", "Menü „Hilfe“", {"Inhalt", "Info..."}},
        {"Hauptstrahlen", "Die Hauptstrahlen", {"Parallelstrahl", "Mittelpunktstrahl", "Brennpunktstrahl"}},
        {"Bilder", "Reelle und virtuelle Bilder", {"Reelles Bild.", "Virtuelles Bild.", "Zerstreuungslinse."}},
        {"Linsengleichungen", "Die Abbildungsgleichungen", {"1/f = 1/g + 1/b", "x · x´ = f²", "V = B/G = -b/g"}},
        {"Pupillen", "Blende, Pupillen und Lichtbündel",
         {"Aperturblende", "Eintrittspupille", "Austrittspupille", "Lichtbündel"}},
        {"Schirm", "Der Schirm und die Helligkeit des Bildes", {"cos⁴", "Vignettierung", "Linsenrand"}},
        {"Farbfehler", "Chromatische Aberration", {"f(blau) < f(gelb) < f(rot)"}},
    };
    ASSERT_TRUE(Help::showTopic(QStringLiteral("Inhalt")));
    const QStringList contents = linksOfShownTopic();
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.anchor);
        const QString anchor = QString::fromUtf8(topic.anchor);
        EXPECT_TRUE(contents.contains(QLatin1Char('#') + anchor));
        ASSERT_TRUE(Help::showTopic(anchor));
        EXPECT_GT(shownHeading().blockFormat().headingLevel(), 0);
        const QString text = Help::currentTopicText();
        EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(topic.heading));
        for (const char* phrase : topic.phrases)
            EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase;
    }
    EXPECT_TRUE(recorder.messages().empty());
}

} // namespace
