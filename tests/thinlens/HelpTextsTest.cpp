/*
 * Checks the help texts through a shared fixture that does the actual looking up; this part
 * supplies the expected headings and phrases. The tests cover opening at the contents, the links,
 * and the presence of each listed topic.
 */
#include "support/HelpTexts.h"

namespace {

using HelpTextsTest = testing_support::HelpTexts;

TEST_F(HelpTextsTest, OpensAtTheContentsByItsIdentifierAndByContextOne)
{
    // Both ways of opening have to end at the same heading.
    expectContentsOpen(false, "Die optische Bank");
    expectContentsOpen(true, "Die optische Bank");
}

TEST_F(HelpTextsTest, EveryLinkOpensATopicOfItsOwn)
{
    expectEveryLinkOpensATopicOfItsOwn();
}

TEST_F(HelpTextsTest, TheTopicsAreThereUnderTheirHeadingsAndLinkedFromTheContents)
{
    // A row holds a topic's name, its heading and phrases expected in its text. The names are
    // written without umlauts, ß or blanks, while headings and phrases keep their exact
    // characters, including German quotation marks, the prime in F´ and the raised 4 in cos⁴. Two
    // topics deal with „Blende“, so their names, BlendeBereich and BlendeMenue, tell the area from
    // the menu. A heading changed in the help must be changed here too.
    expectTopics({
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
    });
}

} // namespace
