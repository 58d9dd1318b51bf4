/*
 * Plays random user actions on the thin-lens window and checks after each that the model, menu
 * marks, panels, fields, messages and drawing still agree. RandomUser performs an action and
 * describes it in a PlayedAction; expectConsistentAfter judges the window by that description and
 * by the model as it was before. What an entry should give is worked out here a second time, from
 * the rule of its ValueField, and compared with what the form stored. Refused texts are carried
 * from action to action, so that the comparison of fields can leave them out.
 */
#include "ThinLensUser.h"
#include "ThinLensWindow.h"

#include "support/EntryTexts.h"
#include "support/RandomActionsFixture.h"
#include "support/RandomRun.h"
#include "support/ViewChecks.h"

#include "platform/MenuItem.h"
#include "platform/Numbers.h"

#include <QMenu>

#include <algorithm>
#include <cmath>
#include <optional>

using testing_support::expectWithin;
using testing_support::PlayedAction;
using testing_support::typedNumber;
using thinlens::Model;

namespace {

// The value the field's rules make of an accepted number; a flag's value may still be refused.
float ruledValue(EntryRule rule, double stored)
{
    // Narrowed first, so the limits are tested at the precision the model keeps. Signed then turns
    // 0,3 and -0,3 both into +0,5, Distance turns -0,4 into -1, and Width turns -7 into 7.
    float value = float(stored);
    if (rule == EntryRule::Signed && std::fabs(value) < 0.5f)
        value = 0.5f;
    if (rule == EntryRule::Distance && std::fabs(value) < 1)
        value = -1;
    if (rule == EntryRule::Width)
        value = std::fabs(value);
    // Clamped last and for every rule, Flag included, which has no step of its own: -250 under
    // Width becomes 250 and then 100.
    return std::clamp(value, -100.0f, 100.0f);
}

bool focalPointOnFlag(const Model& m)
{
    // The extent may have either sign, hence min and max, and both ends count as on the flag. With
    // f = 5, FahneX = -8 and FahneDX = 4 the flag spans -8 to -4 and holds F = -5; with FahneDX =
    // -4 it spans -12 to -8 and does not.
    const float farEnd = m.FahneX + m.FahneDX;
    const float F = -m.Brennweite;
    return F >= std::min(m.FahneX, farEnd) && F <= std::max(m.FahneX, farEnd);
}

bool farEndTooClose(const Model& m)
{
    // An end at exactly -1 is still allowed: -3 + 2 passes, while -3 + 2,5 gives -0,5 and is too
    // close.
    return m.FahneX + m.FahneDX > -1;
}

bool hasMessage(const std::vector<platform::Message>& messages, const QString& text)
{
    // Compares the text alone; expectKnownMessages looks at the captions.
    return std::any_of(messages.begin(), messages.end(),
                       [&text](const platform::Message& m) { return m.text == text; });
}

// Every 4- and 8-byte number of the model, by name.
std::vector<std::pair<std::string, double>> numbersOf(const Model& m)
{
    // Written out by hand: a number added to Model is checked by expectFiniteModel once it has a
    // row here.
    std::vector<std::pair<std::string, double>> numbers{
        {"BlendeBreite", m.BlendeBreite}, {"BlendeX", m.BlendeX}, {"Brennweite", m.Brennweite},
        {"PfeilX", m.PfeilX}, {"PfeilY", m.PfeilY}, {"BlendeMassstab", m.BlendeMassstab},
        {"SchirmGegWeite", m.SchirmGegWeite}, {"SchirmGegGroesse", m.SchirmGegGroesse},
        {"SchirmBlendeX", m.SchirmBlendeX}, {"SchirmBlendeBreite", m.SchirmBlendeBreite},
        {"SchirmMassstab", m.SchirmMassstab}, {"SchirmSchritt", m.SchirmSchritt}, {"IntensMax", m.IntensMax},
        {"Massstab", m.Massstab}, {"BrennweiteRot", m.BrennweiteRot}, {"BrennweiteBlau", m.BrennweiteBlau},
        {"FahneX", m.FahneX}, {"FahneDX", m.FahneDX}, {"FahneY", m.FahneY}, {"DreieckDX", m.DreieckDX},
        {"DreieckY", m.DreieckY}, {"GegWeite", m.GegWeite}, {"GegGroesse", m.GegGroesse},
        {"GegTiefe", m.GegTiefe}, {"RechenF", m.RechenF}, {"BildWeite", m.BildWeite},
        {"BildWeite2", m.BildWeite2}, {"Massstab2", m.Massstab2}, {"BildGroesse", m.BildGroesse}};
    // The index goes into the name, so a failure points at the one element that went wrong.
    for (size_t i = 0; i < m.SchirmWerte.size(); ++i) {
        numbers.emplace_back("SchirmWerte[" + std::to_string(i) + "].I", m.SchirmWerte[i].I);
        numbers.emplace_back("SchirmWerte[" + std::to_string(i) + "].H", m.SchirmWerte[i].H);
    }
    for (size_t i = 0; i < m.FarbStrahl.size(); ++i) {
        numbers.emplace_back("FarbStrahl[" + std::to_string(i) + "].f", m.FarbStrahl[i].f);
        numbers.emplace_back("FarbStrahl[" + std::to_string(i) + "].V", m.FarbStrahl[i].V);
    }
    return numbers;
}

// The checks without parameters judge the present state alone; those that take the action also
// judge what it changed or reported.
class RandomActions : public testing_support::RandomActionsFixture<ThinLensWindow, ThinLensUser> {
protected:
    // Everything the program guarantees after any action.
    void expectConsistentAfter(const PlayedAction& action) override;

private:
    void expectFiniteModel();
    void expectValuesWithinBounds();
    void expectSwitchesAgree();
    void expectFieldsShowTheModel();
    void expectEntryTaken(const PlayedAction& action, const Model& before,
                          const std::vector<platform::Message>& messages);
    void expectFlagRulesKept(const PlayedAction& action, const Model& before);
    void expectKnownMessages(const PlayedAction& action, const std::vector<platform::Message>& messages);
    void rememberRefusedText(const PlayedAction& action);
};

void RandomActions::expectConsistentAfter(const PlayedAction& action)
{
    const std::vector<platform::Message>& messages = user().messages();
    expectFiniteModel();
    expectValuesWithinBounds();
    expectSwitchesAgree();
    testing_support::expectViewShown(form().model, *ui().Zoom1, *ui().ScrollBar1);
    // expectEntryTaken dereferences the action's field, which RandomUser::enter sets together with
    // the entered mark.
    if (action.entered)
        expectEntryTaken(action, before(), messages);
    expectFlagRulesKept(action, before());
    expectKnownMessages(action, messages);
    // Has to come before expectFieldsShowTheModel, which would otherwise fail on the refused text
    // still standing in the field.
    rememberRefusedText(action);
    expectFieldsShowTheModel();
    expectFullEraseLeavesWhite(action.description);
    if (action.maximised)
        expectSameBenchAsAFreshWindow(action.description);
}

void RandomActions::expectFiniteModel()
{
    for (const auto& [name, value] : numbersOf(form().model))
        EXPECT_TRUE(std::isfinite(value)) << name << " = " << value;
}

void RandomActions::expectValuesWithinBounds()
{
    const Model& m = form().model;
    expectWithin("Brennweite", m.Brennweite, -100, 100);
    // With the flag, f follows the Flag rule, which does not raise small values, so the lower
    // limit of 0,5 holds for the arrow alone.
    if (m.ObjPfeil) {
        EXPECT_GE(std::fabs(m.Brennweite), 0.5f) << "focal length with the arrow";
    }
    expectWithin("PfeilX", m.PfeilX, -100, -1);
    expectWithin("PfeilY", m.PfeilY, -100, 100);
    expectWithin("FahneDX", m.FahneDX, -100, 100);
    expectWithin("FahneY", m.FahneY, -100, 100);
    if (m.ObjFahne) {
        EXPECT_FALSE(farEndTooClose(m)) << "flag's far end " << m.FahneX + m.FahneDX;
    }
    expectWithin("BlendeX", m.BlendeX, -100, 100);
    // The aperture may stand on either side of the lens, so its distance is tested by magnitude.
    EXPECT_GE(std::fabs(m.BlendeX), 1.0f) << "aperture at " << m.BlendeX;
    expectWithin("BlendeBreite", m.BlendeBreite, 0, 100);
    expectWithin("Strahldicke", m.Strahldicke, 0, 15);
    expectWithin("StrahldickeWahl", m.StrahldickeWahl, 0, 15);
    // The label follows the width being chosen, not the width of the rays: after a choice of 5
    // closed with Cancel it shows 5 while Strahldicke may still be 2.
    EXPECT_EQ(uiOf(*form().DOptionen).LabelStrDicke->text(), QString::number(m.StrahldickeWahl));
    expectWithin("PupillenFall", m.PupillenFall, 0, 5);
    // These flags belong to an entry being handled and must be down again once the action is over.
    EXPECT_FALSE(m.EditAtMin || m.EditAtLimit1 || m.EditAtLimit2 || m.EditRefused) << "an entry flag left raised";
}

// What the program guarantees of its switches, their menu marks and their panels.
void RandomActions::expectSwitchesAgree()
{
    const Model& m = form().model;
    const Ui::TForm1& ui = this->ui();
    EXPECT_NE(m.ObjPfeil, m.ObjFahne);
    EXPECT_FALSE(m.ObjDreieck);
    // The drawn object exists exactly while its switch is on, so a change of object has to create
    // one and drop the other.
    EXPECT_EQ(form().Pfeil != nullptr, m.ObjPfeil);
    EXPECT_EQ(form().Fahne != nullptr, m.ObjFahne);
    EXPECT_TRUE(!m.BlendeOn || (m.ObjPfeil && m.LichtEinfarbig)) << "aperture with the flag or three colours";
    EXPECT_TRUE(!m.SchirmOn || m.ObjPfeil) << "screen with the flag";
    EXPECT_TRUE(m.LichtEinfarbig || m.ObjPfeil) << "three colours with the flag";
    EXPECT_TRUE(!m.SchirmFensterOn || m.SchirmOn) << "screen window without the screen";
    EXPECT_EQ(m.SchirmFensterOn, form().Form2->isVisible());

    using platform::menu::isChecked;
    EXPECT_EQ(isChecked(ui.MenuBlende1), m.BlendeOn);
    EXPECT_EQ(isChecked(ui.MenuSchirm1), m.SchirmOn);
    EXPECT_EQ(ui.Fenster1->isEnabled(), m.SchirmOn);
    EXPECT_EQ(isChecked(ui.Gau1), m.BemassungGauss);
    EXPECT_EQ(isChecked(ui.Newton1), m.BemassungNewton);
    // Both may be off, which is the drawing without dimensioning; the parent menu is then unmarked
    // too.
    EXPECT_FALSE(m.BemassungGauss && m.BemassungNewton);
    EXPECT_EQ(isChecked(ui.Pfeile1->menuAction()), m.BemassungGauss || m.BemassungNewton);
    // Holds in one direction only: three colours without the preset's mark are allowed.
    EXPECT_TRUE(!isChecked(ui.ChrAb1) || !m.LichtEinfarbig) << "chromatic preset checked in monochrome light";

    // isVisibleTo asks whether a panel would show if the window did, so the answer does not depend
    // on the window's own state.
    QWidget* window = &form();
    EXPECT_EQ(ui.PanelL->isVisibleTo(window), m.ObjPfeil);
    EXPECT_EQ(ui.PanelF->isVisibleTo(window), m.ObjFahne);
    EXPECT_FALSE(ui.PanelD->isVisibleTo(window));
    EXPECT_EQ(ui.PanelBlende->isVisibleTo(window), m.BlendeOn);
    EXPECT_EQ(ui.PanelBrennweite->isVisibleTo(window), !m.LichtEinfarbig);
    EXPECT_EQ(ui.Panel2->isVisibleTo(window), !m.LichtEinfarbig);
}

// An entry the field cannot take leaves the value, but for the rules that hold whatever was
// typed: a signed value below 0,5 is raised to it, and the limits at 100 and -100 (a Newton
// distance may have stepped beyond -100). An accepted one gives the value of the field's rules,
// where the flag's rules may refuse it.
void RandomActions::expectEntryTaken(const PlayedAction& action, const Model& before,
                                     const std::vector<platform::Message>& messages)
{
    const ValueField& field = *fieldOf(action);
    // Taken from the model before the entry, since the rule of the f field depends on the object
    // shown.
    const EntryRule rule = field.rule(before);
    const float old = before.*field.value;
    const float now = form().model.*field.value;
    const std::optional<double> number = typedNumber(action.typed, field.texts.signedKeys);
    EXPECT_EQ(hasMessage(messages, QStringLiteral("Ungültige Eingabe")), !number);
    if (!number) {
        // The raised value is always positive: an old -0,2 under Signed becomes 0,5, and an old
        // -104 becomes -100.
        const float kept = rule == EntryRule::Signed && std::fabs(old) < 0.5f ? 0.5f : old;
        EXPECT_EQ(now, std::clamp(kept, -100.0f, 100.0f)) << "refused entry";
        return;
    }
    // The conversion also gets the old model, because the flag's x field counts from the focal
    // point and needs f.
    const float ruled = ruledValue(rule, field.stored(before, *number));
    if (rule != EntryRule::Flag || now == ruled) {
        EXPECT_EQ(now, ruled) << "entry taken by the field's rules";
        return;
    }
    EXPECT_EQ(now, old) << "a flag value neither taken (" << ruled << ") nor kept";
    // A refusal needs a reason, so the refused value is tried on a copy. With f = 5, FahneX = -8
    // and FahneDX = 2, typing -4 as the extent stores 4; the flag would reach -4 and cover -5, so
    // the refusal is right.
    Model tried = form().model;
    tried.*field.value = ruled;
    // Changing f does not move the flag, so a far end too close to the lens cannot excuse refusing
    // a focal length.
    const bool focalLength = field.value == &Model::Brennweite;
    EXPECT_TRUE(focalPointOnFlag(tried) || (!focalLength && farEndTooClose(tried)))
        << "refused " << ruled << ", which keeps the flag's rules";
}

// A flag value that its own field changed keeps the front focal point off the flag ("Neu" may
// bring f = 5 onto it, which the image then shows at infinity).
void RandomActions::expectFlagRulesKept(const PlayedAction& action, const Model& before)
{
    const Model& m = form().model;
    const ValueField* field = fieldOf(action);
    // Covers spin clicks as well as entries, as both name their field. An unchanged value is
    // passed over, since the focal point may have been on the flag before.
    if (!field || field->rule(before) != EntryRule::Flag || m.*field->value == before.*field->value)
        return;
    EXPECT_FALSE(focalPointOnFlag(m)) << "f " << m.Brennweite << " on the flag " << m.FahneX << " + " << m.FahneDX;
}

void RandomActions::expectKnownMessages(const PlayedAction& action, const std::vector<platform::Message>& messages)
{
    for (const platform::Message& m : messages) {
        const bool invalid = m.caption == QStringLiteral("Problem") && m.text == QStringLiteral("Ungültige Eingabe");
        // The rest of a refusal varies, so its beginning is compared. Any action may cause one,
        // while the invalid-input message needs an entry.
        const bool refusal = m.caption == QStringLiteral("Achtung!")
                             && m.text.startsWith(QStringLiteral("Es ist nicht möglich "));
        EXPECT_TRUE(refusal || (invalid && action.entered)) << "message " << m.caption.toStdString() << ": "
                                                             << m.text.toStdString();
    }
}

// The text of a refused entry stays in its field until something writes the field.
void RandomActions::rememberRefusedText(const PlayedAction& action)
{
    // If the program has already rewritten the field, its text differs from the typed one; it is
    // then not remembered and is compared with the model as usual.
    const ValueField* field = fieldOf(action);
    if (action.entered && !typedNumber(action.typed, field->texts.signedKeys) && field->edit->text() == action.typed)
        typedTexts().remember(*field->edit, action.typed);
}

// Every visible field shows its value, up to the rounding of its format.
void RandomActions::expectFieldsShowTheModel()
{
    for (const ValueField& field : fields()) {
        // Hidden fields may lag behind the model, and a remembered text is no value to compare.
        if (!field.edit->isVisible() || typedTexts().find(*field.edit))
            continue;
        const QString text = field.edit->text();
        const std::optional<double> shown = platform::textToFloat(text);
        // Leaves this function at the first unreadable field, as there is no number to compare;
        // the checks that follow in expectConsistentAfter still run.
        ASSERT_TRUE(shown.has_value()) << field.name << " shows \"" << text.toStdString() << '"';
        // Half a unit of the last decimal, plus a little for float rounding: 0,0051 for a field
        // with two decimals, 0,0501 with one.
        EXPECT_NEAR(*shown, field.shown(form().model), 0.5 * std::pow(10.0, -field.decimals) + 1e-4)
            << field.name << " shows \"" << text.toStdString() << '"';
    }
}

TEST_F(RandomActions, EveryActionKeepsModelFieldsAndBenchConsistent)
{
    // The checks hang on expectConsistentAfter, so starting the run is all the test itself does.
    play(testing_support::randomRunFromEnvironment());
}

} // namespace
