/*
 * Drives the main window's light and object choices, its menu switches and the chromatic preset,
 * and compares the outcome with expected states written as text. modeLine boils menus, panels and
 * model flags down to one string, so a single comparison covers a whole state. Modes::play answers
 * a dialog in the user's place, while switches without a dialog are triggered directly. The rows
 * of the state table share one window and each begins where the one before ended, so their order
 * matters. The preset tests start from several earlier states and check values, texts and colours
 * of the scene.
 */
#include "ThinLensWindow.h"

#include "support/ModalAnswer.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include "platform/MenuItem.h"

#include <QDialog>

#include <functional>
#include <string>

namespace {

using thinlens::TDAbbildung;
using thinlens::TDLicht;
using thinlens::TForm1;

// The switchable items and panels of the main window and its modes, written as one line:
// each menu item by name, "-" before it when disabled and "*" after it when checked; then
// the panels shown; then light, object and what stands on the bench.
std::string modeLine(TForm1& f)
{
    const Ui::TForm1& ui = common::UiAccess::of(f);
    // The order here is the order of the names in the line, and the expected constants below rely
    // on it. Bemassung is a submenu, so its state is read from the menu's own action.
    const std::pair<const char*, QAction*> items[] = {
        {"Licht", ui.MLicht1},       {"Abbildung", ui.Abbildungsgegenstand1}, {"Blende", ui.MenuBlende1},
        {"Schirm", ui.MenuSchirm1},  {"Bemassung", ui.Pfeile1->menuAction()}, {"Fenster", ui.Fenster1},
        {"ChrAb", ui.ChrAb1},
    };
    std::string line;
    // An enabled, checked item gives "Bemassung* ", a disabled, unchecked one "-Fenster ". The
    // blank after each name also separates the last one from the bar.
    for (const auto& [name, item] : items)
        line += std::string(item->isEnabled() ? "" : "-") + name + (platform::menu::isChecked(item) ? "* " : " ");
    line += "|";
    const std::pair<const char*, QWidget*> panels[] = {
        {"L", ui.PanelL}, {"D", ui.PanelD}, {"F", ui.PanelF}, {"Brennweite", ui.PanelBrennweite},
        {"Panel2", ui.Panel2}, {"Blende", ui.PanelBlende},
    };
    // isVisible is true only if the panel's ancestors are shown as well, so the window must be
    // open when the line is taken.
    for (const auto& [name, panel] : panels)
        if (panel->isVisible())
            line += std::string(" ") + name;
    const thinlens::Model& m = f.model;
    line += m.LichtEinfarbig ? " | mono" : " | drei";
    // The first flag that is set decides the word, Pfeil before Fahne before Dreieck.
    line += m.ObjPfeil ? " Pfeil" : m.ObjFahne ? " Fahne" : m.ObjDreieck ? " Dreieck" : " kein";
    for (const auto& [name, on] : {std::pair{"BlendeOn", m.BlendeOn}, {"SchirmOn", m.SchirmOn}, {"FensterOn", m.SchirmFensterOn}})
        if (on)
            line += std::string(" ") + name;
    return line;
}

const std::string kStart = "Licht Abbildung Blende Schirm Bemassung* -Fenster ChrAb | L | mono Pfeil";
// Three colours disable four items, of which Bemassung stays checked, and show two more panels
// beside L.
const std::string kThreeColor =
    "Licht -Abbildung -Blende -Schirm -Bemassung* -Fenster ChrAb | L Brennweite Panel2 | drei Pfeil";
// With the flag the light can no longer be changed, and panel F stands in place of L.
const std::string kFlag = "-Licht Abbildung -Blende -Schirm Bemassung* -Fenster ChrAb | F | mono Fahne";

// What a user does in a dialog: sets its radio button (or none), then presses OK or Cancel.
struct Answer {
    // Null leaves the selection as the dialog opened with it.
    QRadioButton* (*choice)(QDialog&);
    bool ok;
};

// The casts are unchecked: lein and ldrei fit only the light dialog, apfeil and afahne only the
// object dialog. A table row pairing one of them with the other menu item would have undefined
// behaviour.
QRadioButton* lein(QDialog& d) { return common::UiAccess::of(static_cast<TDLicht&>(d)).Lein; }
QRadioButton* ldrei(QDialog& d) { return common::UiAccess::of(static_cast<TDLicht&>(d)).Ldrei; }
QRadioButton* apfeil(QDialog& d) { return common::UiAccess::of(static_cast<TDAbbildung&>(d)).APfeil; }
QRadioButton* afahne(QDialog& d) { return common::UiAccess::of(static_cast<TDAbbildung&>(d)).AFahne; }

struct ModeStep {
    const char* what;
    std::function<void(TForm1&)> open;
    // The radio button the dialog must show selected when it opens; none for a menu switch.
    QRadioButton* (*shown)(QDialog&);
    Answer answer;
    // Whether the action itself must draw on the bench; false for Cancel and for OK on an
    // unchanged choice.
    bool redrawn;
    std::string after;
};

class Modes : public ThinLensWindow {
protected:
    void play(const ModeStep& step)
    {
        // The answer is set up before step.open runs, because the dialog it deals with appears
        // during that call.
        testing_support::ModalAnswer answer([&](QDialog& dialog) {
            if (step.shown) {
                EXPECT_TRUE(step.shown(dialog)->isChecked()) << step.what << ": the dialog opens on the choice in force";
            }
            if (step.answer.choice)
                step.answer.choice(dialog)->click();
            // The button is found by object name and clicked, so the result handed back is the one
            // the dialog's own handling has set.
            QPushButton* button = dialog.findChild<QPushButton*>(step.answer.ok ? "OKBtn" : "CancelBtn");
            button->click();
            return dialog.result();
        });
        recordBench();
        step.open(form());
        // Read before settle, so that only drawing done within the action counts. A repaint
        // arriving with later events could otherwise make a cancelled dialog look like a redraw.
        EXPECT_EQ(!recorded().empty(), step.redrawn) << step.what;
        testing_support::settle();
        EXPECT_EQ(modeLine(form()), step.after) << step.what;
    }
};

const auto licht = [](TForm1& f) { common::UiAccess::of(f).MLicht1->trigger(); };
const auto abbildung = [](TForm1& f) { common::UiAccess::of(f).Abbildungsgegenstand1->trigger(); };
const auto blende = [](TForm1& f) { common::UiAccess::of(f).MenuBlende1->trigger(); };
const auto schirm = [](TForm1& f) { common::UiAccess::of(f).MenuSchirm1->trigger(); };
const auto fenster = [](TForm1& f) { common::UiAccess::of(f).Fenster1->trigger(); };

TEST_F(Modes, FollowTheStateTableThroughTheDialogs)
{
    // Read the rows as one history. The aperture disables Schirm; three colours then clear the
    // aperture, and monochrome light leads to kStart instead of bringing it back. The screen
    // survives the same round trip, and Fenster stays enabled with it. The flag finally clears
    // aperture, screen and window, so the arrow ends at kStart again.
    const ModeStep steps[] = {
        {"light: OK on the light in force", licht, lein, {nullptr, true}, false, kStart},
        {"light: three colours, then Cancel", licht, lein, {ldrei, false}, false, kStart},
        {"light: three colours", licht, lein, {ldrei, true}, true, kThreeColor},
        {"light: monochrome again", licht, ldrei, {lein, true}, true, kStart},
        {"aperture on", blende, nullptr, {}, true, "Licht Abbildung Blende* -Schirm Bemassung* -Fenster ChrAb | L Blende | mono Pfeil BlendeOn"},
        {"three colours switch the aperture off", licht, lein, {ldrei, true}, true, kThreeColor},
        {"monochrome leaves it off", licht, ldrei, {lein, true}, true, kStart},
        {"screen on", schirm, nullptr, {}, true, "Licht Abbildung -Blende Schirm* Bemassung* Fenster ChrAb | L | mono Pfeil SchirmOn"},
        {"three colours keep the screen", licht, lein, {ldrei, true}, true,
         "Licht -Abbildung -Blende -Schirm* -Bemassung* Fenster ChrAb | L Brennweite Panel2 | drei Pfeil SchirmOn"},
        {"monochrome enables aperture and screen", licht, ldrei, {lein, true}, true,
         "Licht Abbildung Blende Schirm* Bemassung* Fenster ChrAb | L | mono Pfeil SchirmOn"},
        {"aperture on beside the screen", blende, nullptr, {}, true,
         "Licht Abbildung Blende* -Schirm* Bemassung* Fenster ChrAb | L Blende | mono Pfeil BlendeOn SchirmOn"},
        {"screen window", fenster, nullptr, {}, true,
         "Licht Abbildung Blende* -Schirm* Bemassung* Fenster ChrAb | L Blende | mono Pfeil BlendeOn SchirmOn FensterOn"},
        {"object: OK on the arrow in force", abbildung, apfeil, {nullptr, true}, false,
         "Licht Abbildung Blende* -Schirm* Bemassung* Fenster ChrAb | L Blende | mono Pfeil BlendeOn SchirmOn FensterOn"},
        {"the flag takes aperture, screen and window off", abbildung, apfeil, {afahne, true}, true, kFlag},
        {"object: the arrow, then Cancel", abbildung, afahne, {apfeil, false}, false, kFlag},
        {"object: the arrow again", abbildung, afahne, {apfeil, true}, true, kStart},
    };
    open();
    for (const ModeStep& step : steps) {
        // A menu switch has neither a selection to check nor a button to press, so it runs without
        // an answer waiting for a dialog.
        if (step.answer.choice || step.shown)
            play(step);
        else {
            step.open(form());
            testing_support::settle();
            EXPECT_EQ(modeLine(form()), step.after) << step.what;
        }
    }
    // modeLine takes FensterOn from the model, so the visibility of Form2 itself is asked for
    // separately.
    EXPECT_FALSE(form().Form2->isVisible());
    expectFullEraseLeavesWhite("after the dialogs");
}

// A change of kind frees the old object and makes the new one with its start values and f = 5.
TEST_F(Modes, AChangeOfKindStartsTheNewObjectAfresh)
{
    open();
    // A focal length other than 5 is entered first. Without it the 5,0 expected below would hold
    // even if the change of kind left the value alone.
    ui().EditBrennweite->setText("7");
    char enter = '\r';
    form().EditBrennweiteKeyPress(enter);
    ASSERT_FLOAT_EQ(form().model.Brennweite, 7);
    chooseFlag();
    EXPECT_EQ(form().Pfeil, nullptr);
    ASSERT_NE(form().Fahne, nullptr);
    EXPECT_EQ(ui().EditFX->text(), "8,0");
    EXPECT_EQ(ui().editFX1->text(), "4,0");
    EXPECT_EQ(ui().EditFY->text(), "3,0");
    EXPECT_EQ(ui().EditBrennweite->text(), "5,0");
    EXPECT_FLOAT_EQ(form().model.Brennweite, 5);
    // The flag's yellow and red triangles stand left of the lens, and so does the near end.
    const QRect yellow = testing_support::boundsOf(bench(), platform::clYellow);
    // At the start view the lens plane is at pixel 400, the middle of nine ticks that are 100
    // pixels apart.
    EXPECT_LT(yellow.left(), 400);
    EXPECT_GT(testing_support::countColor(bench(), platform::clRed), 0);

    chooseObject(uiOf(*form().DAbbildung).APfeil);
    EXPECT_EQ(form().Fahne, nullptr);
    ASSERT_NE(form().Pfeil, nullptr);
    EXPECT_EQ(ui().EditPX->text(), "12,0");
    EXPECT_EQ(ui().EditPY->text(), "4,0");
    // No yellow pixel may remain: the flag has to be erased from the bench, not merely released.
    EXPECT_EQ(testing_support::countColor(bench(), platform::clYellow), 0);
    expectFullEraseLeavesWhite("the arrow after the flag");
}

// A dialog cancelled on another choice leaves it selected; the next paint of the main window
// must still show only the panel of the object in force.
TEST_F(Modes, APaintAfterACancelledChoiceShowsThePanelInForce)
{
    open();
    chooseFlag();
    testing_support::ModalAnswer cancel([](QDialog& dialog) {
        apfeil(dialog)->click();
        dialog.findChild<QPushButton*>("CancelBtn")->click();
        return dialog.result();
    });
    // After this call APfeil is selected in the dialog while the model still holds the flag, which
    // is the mismatch the paint below has to cope with.
    form().Abbildungsgegenstand1Click();
    form().FormPaint();
    EXPECT_TRUE(ui().PanelF->isVisible());
    EXPECT_FALSE(ui().PanelL->isVisible());
    // Neu must not bring up the arrow's panel from the cancelled selection either.
    form().Neu1Click();
    EXPECT_FALSE(ui().PanelL->isVisible());
}

// The preset's scene: f 5,0, g 6, G 1,5, scrolled to 26 (centred on x = 13) at "100%".
void expectPresetScene(TForm1& f, const std::string& what)
{
    const thinlens::Model& m = f.model;
    const Ui::TForm1& ui = common::UiAccess::of(f);
    EXPECT_FLOAT_EQ(m.Brennweite, 5) << what;
    // Positions left of the lens are negative in the model, while the edit field shows the
    // distance without a sign: -6 appears as "6".
    EXPECT_FLOAT_EQ(m.PfeilX, -6) << what;
    EXPECT_FLOAT_EQ(m.PfeilY, 1.5f) << what;
    EXPECT_EQ(ui.EditBrennweite->text(), "5,0") << what;
    EXPECT_EQ(ui.EditPX->text(), "6") << what;
    EXPECT_EQ(ui.EditPY->text(), "1,5") << what;
    // Ten scroll steps move the view by 5 units, so 26 turns the start view of -20 to 20 into -7
    // to 33. The object at -6 and its image for f 5, at 5 * 6 / (6 - 5) = 30, both lie inside.
    EXPECT_EQ(m.ScrollOffset, -26) << what;
    EXPECT_EQ(ui.ScrollBar1->value(), 26) << what;
    EXPECT_EQ(m.XStauchung, 4) << what;
    // Going through the whole menu also finds a second check mark left over from an earlier
    // compression.
    for (QAction* item : ui.Zoom1->actions())
        EXPECT_EQ(platform::menu::isChecked(item), item == ui.N1001) << what << " " << item->text().toStdString();
}

const std::string kPreset =
    "Licht -Abbildung -Blende -Schirm -Bemassung* -Fenster ChrAb* | L Brennweite Panel2 | drei Pfeil";

// before brings a newly opened window into the state from which the preset is switched on.
struct PresetCase {
    const char* what;
    std::function<void(ThinLensWindow&, TForm1&)> before;
};

class ChromaticPreset : public Modes {};

TEST_F(ChromaticPreset, LoadsItsSceneInThreeColorLightFromEveryMonochromeState)
{
    const PresetCase cases[] = {
        {"from the start", [](ThinLensWindow&, TForm1&) {}},
        {"from a scrolled, compressed view",
         [](ThinLensWindow&, TForm1& f) { uiOf(f).ScrollBar1->setValue(-80); uiOf(f).N251->trigger(); }},
        {"from the flag", [](ThinLensWindow&, TForm1& f) {
             // The selection is set by code and the OK handler called directly, so no modal dialog
             // runs and no answer is needed.
             uiOf(*f.DAbbildung).AFahne->setChecked(true);
             f.DAbbildung->OKBtnClick();
         }},
        {"from three-colour light", [](ThinLensWindow&, TForm1& f) {
             uiOf(*f.DLicht).Ldrei->setChecked(true);
             f.DLicht->OKBtnClick();
         }},
    };
    for (const PresetCase& c : cases) {
        // Opening anew for each case keeps the cases independent, unlike the rows of the state
        // table.
        open();
        c.before(*this, form());
        ui().ChrAb1->trigger();
        testing_support::settle();
        EXPECT_EQ(modeLine(form()), kPreset) << c.what;
        expectPresetScene(form(), c.what);
        EXPECT_EQ(form().Fahne, nullptr) << c.what;
        // The preset replaces the flag by the arrow, so the dialog's selection has to follow or it
        // would open on a choice no longer in force.
        EXPECT_TRUE(uiOf(*form().DAbbildung).APfeil->isChecked()) << c.what;
        // Rays and focal points in the three colours; the object itself is not drawn.
        for (platform::Color color : {platform::clYellow, platform::clRed, platform::clBlue})
            EXPECT_GT(testing_support::countColor(bench(), color), 0) << c.what;
        EXPECT_EQ(testing_support::countColor(bench(), platform::clGreen), 0) << c.what;
        expectFullEraseLeavesWhite(c.what);
    }
}

TEST_F(ChromaticPreset, SwitchedOffReturnsToMonochromeLightAndKeepsTheScene)
{
    open();
    ui().ChrAb1->trigger();
    // The second trigger takes the mark off. The mode is that of the start, but focal length,
    // arrow, scroll position and zoom remain the preset's, which kStart cannot show because it
    // holds no values.
    ui().ChrAb1->trigger();
    testing_support::settle();
    EXPECT_EQ(modeLine(form()), kStart);
    expectPresetScene(form(), "preset off");
    expectFullEraseLeavesWhite("preset off");
}

TEST_F(ChromaticPreset, MonochromeLightFromTheDialogOrNeuClearsItsMark)
{
    // Two ways out of the preset besides its own menu item. Both must take the mark and the focal
    // length panel away together with the three colours.
    for (const auto& [what, leave] : {
             std::pair<const char*, std::function<void(TForm1&)>>{"dialog", [](TForm1& f) {
                 uiOf(*f.DLicht).Lein->setChecked(true);
                 f.DLicht->OKBtnClick();
             }},
             {"Neu", [](TForm1& f) { uiOf(f).Neu1->trigger(); }}}) {
        open();
        ui().ChrAb1->trigger();
        leave(form());
        EXPECT_TRUE(form().model.LichtEinfarbig) << what;
        EXPECT_FALSE(platform::menu::isChecked(ui().ChrAb1)) << what;
        EXPECT_FALSE(ui().PanelBrennweite->isVisible()) << what;
        expectFullEraseLeavesWhite(what);
    }
}

} // namespace
