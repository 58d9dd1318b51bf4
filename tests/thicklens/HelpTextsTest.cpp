/*
 * Checks the help through the fixture in support/HelpTexts.h: how the contents open, where links
 * lead and which topics exist. The tests supply the expected German texts, and the fixture does
 * the checking.
 */
#include "support/HelpTexts.h"

namespace {

using HelpTextsTest = testing_support::HelpTexts;

TEST_F(HelpTextsTest, OpensAtTheContentsByItsIdentifierAndByContextOne)
{
    // The two calls differ only in the flag, and both must end at the same heading.
    expectContentsOpen(false, "Die optische Bank");
    expectContentsOpen(true, "Die optische Bank");
}

TEST_F(HelpTextsTest, EveryLinkOpensATopicOfItsOwn)
{
    expectEveryLinkOpensATopicOfItsOwn();
}

TEST_F(HelpTextsTest, TheTopicsAreThereUnderTheirHeadingsAndLinkedFromTheContents)
{
    // The phrases of the menu topics repeat the captions listed in MainWindowTest without their
    // accelerator marks: "&Strahldicke && Strahldichte..." there is "Strahldicke &
    // Strahldichte..." here. Renaming a menu item therefore means changing both lists.
    expectTopics({
        {"Bank", "Die optische Bank", {}},
        {"Bemassungsstreifen", "Der Bemaßungsstreifen", {}},
        {"Wertefelder", "Zahlen eingeben", {"ist kein gültiger Gleitkommawert"}},
        {"Linse", "Bereich „Linse“", {}},
        {"Lichtquelle", "Bereich „Lichtquelle“", {}},
        {"BlendeBereich", "Bereich „Blende“", {}},
        {"Werte", "Bereich „Werte“", {}},
        {"Datei", "Menü „Datei“", {"Neu", "Drucken", "Beenden"}},
        {"Optionen", "Menü „Optionen“", {"Hauptebenen & Brennweiten", "Brechung...", "Brechzahl der Umgebung"}},
        {"BlendeMenue", "Menü „Blende“", {}},
        {"Ansicht", "Menü „Ansicht“", {"x-Achse stauchen", "Strahldicke & Strahldichte...", "Bemaßung"}},
        {"Abbildungsfehler", "Menü „Abbildungsfehler“", {"sphärische Aberration", "Koma", "Bildfeldwölbung"}},
        {"HilfeMenue", "Menü „Hilfe“", {"Inhalt", "Info..."}},
        {"Brechung", "Exakte Brechung an den Linsenflächen", {"Snellius", "Totalreflexion"}},
        {"Kardinalpunkte", "Hauptebenen, Brennpunkte und Brennweite", {}},
        {"Konstruktion", "Die Konstruktion an den Hauptebenen", {}},
        {"Aberration", "Sphärische Aberration", {}},
        {"Koma", "Koma", {}},
        {"Bildfeld", "Bildfeldwölbung", {}},
        {"Umgebung", "Die Linse in Wasser, Quarzglas und Diamant", {"Diamant"}},
    });
}

} // namespace
