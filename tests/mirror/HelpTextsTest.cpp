/*
 * Runs the shared help checks of testing_support::HelpTexts with the mirror program's own topics,
 * headings and captions.
 */
#include "support/HelpTexts.h"

#include "platform/Help.h"

namespace {

using HelpTextsTest = testing_support::HelpTexts;

TEST_F(HelpTextsTest, OpensAtTheContentsAndHasNoContextForF1)
{
    expectContentsOpen(false, "Die optische Bank");
    testing_support::MessageRecorder none;
    EXPECT_FALSE(platform::Help::showContext(1));
}

TEST_F(HelpTextsTest, EveryLinkOpensATopicOfItsOwn)
{
    expectEveryLinkOpensATopicOfItsOwn();
}

TEST_F(HelpTextsTest, TheTopicsAreThereUnderTheirHeadingsAndLinkedFromTheContents)
{
    // Each row gives a topic's name, its heading and a list of texts that go with it, empty where
    // there are none to look for. The menu rows repeat captions of the main window without their
    // mnemonic marks, so "&Strahldicke && Strahldichte..." appears here with a single ampersand.
    // Renaming such a menu item means changing this table too.
    expectTopics({
        {"Bank", "Die optische Bank", {}},
        {"Bemassungsstreifen", "Der Bemaßungsstreifen", {}},
        {"Wertefelder", "Zahlen eingeben", {"ist kein gültiger Gleitkommawert"}},
        {"Spiegel", "Bereiche „Sphärischer Daduzed“ und „Parabolspiegel“", {"Brennweite f"}},
        {"Lichtquelle", "Bereich „Lichtquelle“", {}},
        {"BlendeBereich", "Bereich „Blende“", {}},
        {"Datei", "Menü „Datei“", {"Neu", "Drucken", "Beenden"}},
        {"SpiegelMenue", "Menü „Daduzed“", {"Parabolspiegel"}},
        {"BlendeMenue", "Menü „Blende“", {}},
        {"Ansicht", "Menü „Ansicht“", {"x-Achse stauchen", "Strahldicke & Strahldichte...", "Bemaßung"}},
        {"HilfeMenue", "Menü „Hilfe“", {"Inhalt", "Info..."}},
        {"Reflexion", "Das Reflexionsgesetz", {}},
        {"Kugel", "Kugelspiegel und Parabolspiegel", {}},
        {"Aberration", "Sphärische Aberration des Kugelspiegels", {}},
        {"Mehrfach", "Mehrfache Reflexion", {}},
        {"Hohl", "Hohlspiegel und Wölbspiegel", {}},
    });
}

} // namespace
