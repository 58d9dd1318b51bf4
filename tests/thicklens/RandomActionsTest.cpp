#include "ThickLensUser.h"
#include "ThickLensWindow.h"

#include "support/BundleChecks.h"
#include "support/EntryTexts.h"
#include "support/QtPrinters.h"
#include "support/RandomActionsFixture.h"
#include "support/RandomRun.h"
#include "support/ViewChecks.h"

#include "platform/Application.h"
#include "platform/MenuItem.h"
#include "platform/Numbers.h"
#include "platform/SpeedButton.h"

#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using testing_support::EnteredValue;
using testing_support::EntryClamp;
using testing_support::expectWithin;
using testing_support::FiniteNumbers;
using testing_support::PlayedAction;
using thicklens::Model;
using thicklens::TForm1;

namespace {

const QString kTitle = QStringLiteral("Zaviv Ivozez");

// A distance left of the lens, at least 1 and at most 100 from it.
const std::vector<EntryClamp> kDistanceClamps{{[](float v) { return std::fabs(v) < 1; }, -1, "1,0"},
                                              {[](float v) { return v < -100; }, -100, "100"}};

// The rules of each field's entry routine, in their order.
const std::map<EntryRule, std::vector<EntryClamp>> kClamps{
    {EntryRule::Radius, testing_support::signedMagnitudeClamps()},
    {EntryRule::SourceHeight, testing_support::within30Clamps()},
    {EntryRule::Thickness,
     {{[](float v) { return v < 0.5f; }, 0.5f, "0,5"}, {[](float v) { return v > 100; }, 100, "100"}}},
    {EntryRule::Index,
     {{[](float v) { return v < 1; }, 1, "1,000"}, {[](float v) { return v > 2.5f; }, 2.5f, "2,500"}}},
    {EntryRule::ApertureWidth, testing_support::within30Clamps()},
    {EntryRule::SourceDistance, kDistanceClamps},
    {EntryRule::ApertureDistance, kDistanceClamps},
};

// A source position is kept where the left face is concave and the source would stand right
// of -5; an aperture position right of -1 is kept.
bool refused(EntryRule rule, const Model& before, float v)
{
    if (rule == EntryRule::SourceDistance)
        return before.Rl < 0 && v > -5;
    return rule == EntryRule::ApertureDistance && v > -1;
}

// What Enter in the field gives by its entry routine's rules, from the model before it. The
// source's height keeps its value and the typed text, whatever was typed, while the left face
// is concave and the source stands right of -5.
EnteredValue predictedEntry(const ValueField& field, const Model& before, const QString& typed)
{
    const float old = before.*field.value;
    if (field.rule == EntryRule::SourceHeight && before.Rl < 0 && before.PunktX > -5)
        return {old, typed};
    return testing_support::enteredValue(old, typed, field.texts.signedKeys, field.shownNegated,
                                         kClamps.at(field.rule),
                                         [&](float v) { return refused(field.rule, before, v); });
}

double shownOf(const ValueField& field, const Model& m)
{
    const double value = m.*field.value;
    return field.shownNegated ? -value : value;
}

// The text a spin click writes of the field's value.
QString stepText(const ValueField& field, const Model& m)
{
    return platform::formatFixed(shownOf(field, m), field.stepPrecision, field.stepDecimals);
}

// The texts a field writes of its value: its step format, and the format of the start values,
// "&Neu" and the presets (the general one, fixed (3, 1) for the refractive index).
bool writtenOf(const ValueField& field, const Model& m, const QString& text)
{
    const double shown = shownOf(field, m);
    const QString other = field.rule == EntryRule::Index ? platform::formatFixed(shown, 3, 1)
                                                         : platform::formatGeneral(shown);
    return text == stepText(field, m) || text == other;
}

void addLens(FiniteNumbers& numbers, const Model& m)
{
    numbers.add({{"Rl", m.Rl}, {"Rr", m.Rr}, {"Dicke", m.Dicke}, {"nL", m.nL}, {"nA", m.nA}, {"LinseX", m.LinseX},
                 {"xL", m.Linse.xL}, {"xR", m.Linse.xR}, {"rRl", m.Linse.rRl}, {"rRr", m.Linse.rRr},
                 {"xRandL", m.Linse.xRandL}, {"hL", m.Linse.hL}, {"xRandR", m.Linse.xRandR}, {"hR", m.Linse.hR}});
    for (std::size_t k = 1; k < m.Linse.Pt.size(); ++k) {
        numbers.addPoint("Pt[" + std::to_string(k) + "]", m.Linse.Pt[k].x, m.Linse.Pt[k].y);
        numbers.addPoint("Pix[" + std::to_string(k) + "]", m.Pix[k].x(), m.Pix[k].y());
    }
    if (m.Kardinal.Afokal)
        return;
    numbers.add({{"sF", m.Kardinal.sF}, {"sFStrich", m.Kardinal.sFStrich}, {"h1", m.Kardinal.h1},
                 {"h2", m.Kardinal.h2}, {"sFPix", m.sFPix}, {"sFStrichPix", m.sFStrichPix}, {"h1Pix", m.h1Pix},
                 {"h2Pix", m.h2Pix}});
}

// The rays as last drawn, but for the shared bundle's: the construction's, the exact ones.
void addRays(FiniteNumbers& numbers, const Model& m)
{
    numbers.addRay("StrahlH", m.StrahlH);
    numbers.addRay("StrahlHStart", m.StrahlHStart);
    for (std::size_t i = 0; i < m.ExaktStrahlen.size(); ++i)
        for (const common::TWeltPunkt& p : m.ExaktStrahlen[i].points)
            numbers.addPoint("exact ray " + std::to_string(i), p.x, p.y);
    for (std::size_t i = 0; i < m.HauptStrahlen.size(); ++i) {
        const thicklens::Segment& s = m.HauptStrahlen[i];
        numbers.addPoint("construction line " + std::to_string(i) + " from", s.from.x, s.from.y);
        numbers.addPoint("construction line " + std::to_string(i) + " to", s.to.x, s.to.y);
    }
}

class RandomActions : public testing_support::RandomActionsFixture<ThickLensWindow, ThickLensUser> {
protected:
    // Everything the program guarantees after any action.
    void expectConsistentAfter(const PlayedAction& action) override;

private:
    void expectFiniteModel();
    void expectValuesWithinBounds();
    void expectSwitchesAgree();
    void expectCheckedItemsAgree();
    void expectValuesPanelShowsTheLens();
    void rememberTypedText(const PlayedAction& action);
    void expectFieldsShowTheModel();
    void sameDrawnChoices(TForm1& fresh);
};

void RandomActions::expectConsistentAfter(const PlayedAction& action)
{
    expectFiniteModel();
    expectValuesWithinBounds();
    expectSwitchesAgree();
    expectCheckedItemsAgree();
    testing_support::expectViewShown(form().model, *ui().zoom1, *ui().ScrollBar1);
    expectValuesPanelShowsTheLens();
    // Enter gives what the field's rules make of the text: a clamped value with the limit text,
    // a refused one kept with the typed text, the error box for a text that is no number.
    // A spin click writes the field in its step format; only a click that did nothing at all
    // (the aperture at the lens, the aperture width at its end) leaves the field as it was.
    if (action.entered)
        expectEntered(action, predictedEntry(*fieldOf(action), before(), action.typed));
    else if (const ValueField* field = fieldOf(action))
        expectStepWritten(action, stepText(*field, form().model));
    expectOtherFieldsKept(action);
    testing_support::expectOnlyEntryErrorBoxes(action, user().messages(), kTitle);
    rememberTypedText(action);
    expectFieldsShowTheModel();
    // The bench that an Enter erased before its error box showed is drawn again once the box
    // has closed. (Not after every action: where only the rays were erased, as by the source
    // buttons, the glass is filled up to the dimensioning's lines of the last drawing, and a
    // pocket between them and a face keeps what was there.)
    if (!user().messages().empty())
        expectRedrawChangesNothing(action.description);
    expectFullEraseLeavesWhite(action.description);
    if (action.windowChanged)
        expectSameBenchAsAFreshWindow(action.description, [this](TForm1& fresh) { sameDrawnChoices(fresh); });
}

// Every 4- and 8-byte number of the model: the lens and its geometry, the cardinal points
// while the lens has them, the source and the bundle as last drawn, the aperture.
void RandomActions::expectFiniteModel()
{
    FiniteNumbers numbers;
    addLens(numbers, form().model);
    testing_support::addBundle(numbers, form().model);
    addRays(numbers, form().model);
    numbers.expectFinite();
}

// A radius typed off the steps' grid may step below 0,5 (0,7 down gives 0,2); no step brings
// it closer to 0 than 0,1.
void RandomActions::expectValuesWithinBounds()
{
    const Model& m = form().model;
    expectWithin("|Rl|", std::fabs(m.Rl), 0.1, 100);
    expectWithin("|Rr|", std::fabs(m.Rr), 0.1, 100);
    expectWithin("Dicke", m.Dicke, 0.5, 100);
    expectWithin("nL", m.nL, 1, 2.5);
    EXPECT_EQ(m.LinseX, 0.0f);
    EXPECT_LE(m.PunktX, -1.0f) << "the source stands left of the lens";
    expectWithin("PunktY", m.PunktY, -30, 30);
    EXPECT_LE(m.BlendeX, 0.0f) << "the aperture stands left of the lens";
    expectWithin("BlendeBreite", m.BlendeBreite, 0, 30);
    expectWithin("Strahldichte", m.Strahldichte, 2, 25);
    expectWithin("StrahldichteWahl", m.StrahldichteWahl, 2, 25);
    expectWithin("Strahldicke", m.Strahldicke, 0, 4);
    expectWithin("StrahldickeWahl", m.StrahldickeWahl, 0, 4);
    const Ui::TDOptionen& options = uiOf(*form().DOptionen);
    EXPECT_EQ(options.LabelStrDichte->text(), QString::number(m.StrahldichteWahl));
    EXPECT_EQ(options.LabelStrDicke->text(), QString::number(m.StrahldickeWahl));
    EXPECT_FALSE(m.EditAtMin || m.EditAtLimit1 || m.EditAtLimit2) << "an entry flag left raised";
}

// The light, the aperture and the faces agree with their buttons, items, panels and fields;
// with both faces flat the items that show the cardinal points are off and locked.
void RandomActions::expectSwitchesAgree()
{
    const Model& m = form().model;
    const Ui::TForm1& ui = this->ui();
    QWidget* window = &form();
    EXPECT_TRUE(m.MainPainted);
    EXPECT_TRUE(ui.Panel1->isVisibleTo(window));
    EXPECT_TRUE(ui.PanelL->isVisibleTo(window));
    testing_support::expectLightAndApertureShown(m, ui, *window);
    EXPECT_EQ(ui.uebl->isDown(), m.PlanLinks);
    EXPECT_EQ(ui.uebr->isDown(), m.PlanRechts);
    EXPECT_EQ(ui.Edit1Rl->isEnabled(), !m.PlanLinks);
    EXPECT_EQ(ui.SpinButton1Rl->isEnabled(), !m.PlanLinks);
    EXPECT_EQ(ui.Edit1Rr->isEnabled(), !m.PlanRechts);
    EXPECT_EQ(ui.SpinButton1Rr->isEnabled(), !m.PlanRechts);
    const bool bothFlat = m.PlanLinks && m.PlanRechts;
    for (QAction* item : {ui.Hauptebenen1, ui.Werte1, ui.Pfeile1, ui.Brechung1})
        EXPECT_EQ(item->isEnabled(), !bothFlat) << item->text().toStdString();
    if (bothFlat) {
        for (QAction* item : {ui.Hauptebenen1, ui.Werte1, ui.Pfeile1})
            EXPECT_FALSE(platform::menu::isChecked(item)) << item->text().toStdString() << " with both faces flat";
        EXPECT_FALSE(uiOf(*form().DBrechung).BHaupt->isChecked()) << "the construction with both faces flat";
    }
    EXPECT_EQ(ui.Panel4->isVisibleTo(window), platform::menu::isChecked(ui.Werte1));
}

// At most one preset; one surroundings item, whose index is nA; the construction at the
// principal planes shows the planes.
void RandomActions::expectCheckedItemsAgree()
{
    using platform::menu::isChecked;
    const Model& m = form().model;
    const Ui::TForm1& ui = this->ui();
    EXPECT_LE(int(isChecked(ui.ChrAb1)) + int(isChecked(ui.Koma1)) + int(isChecked(ui.BFW1)), 1) << "presets";
    const std::pair<QAction*, float> surroundings[] = {
        {ui.nA1, 1.0f}, {ui.nA2, 1.333f}, {ui.nA3, 1.458f}, {ui.nA4, 2.417f}};
    int checked = 0;
    for (const auto& [item, nA] : surroundings) {
        if (isChecked(item)) {
            ++checked;
            EXPECT_EQ(m.nA, nA) << item->text().toStdString();
        }
    }
    EXPECT_EQ(checked, 1) << "surroundings items checked";
    EXPECT_TRUE(!uiOf(*form().DBrechung).BHaupt->isChecked() || isChecked(ui.Hauptebenen1))
        << "the construction at the principal planes without the planes";
}

// While it shows, the values panel holds h1, h2 and f of the lens, or the infinity sign.
void RandomActions::expectValuesPanelShowsTheLens()
{
    const Ui::TForm1& ui = this->ui();
    if (!platform::menu::isChecked(ui.Werte1))
        return;
    const thicklens::CardinalPoints& k = form().model.Kardinal;
    const std::pair<const QLabel*, double> values[] = {
        {ui.LabelsH, k.h1}, {ui.LabelsH_, k.h2}, {ui.Labelf_, k.sFStrich - k.h2}};
    for (const auto& [label, value] : values) {
        const QString shown = k.Afokal ? QString(QChar(0x221E)) : platform::formatFixed(value, 4, 2);
        EXPECT_EQ(label->text(), shown) << label->objectName().toStdString();
    }
}

// A typed text that stands in its field is remembered with the value it stands for where the
// field took it as typed.
void RandomActions::rememberTypedText(const PlayedAction& action)
{
    const ValueField* field = fieldOf(action);
    if (!action.entered || field->edit->text() != action.typed)
        return;
    const EnteredValue entry = predictedEntry(*field, before(), action.typed);
    typedTexts().remember(*field->edit, action.typed, entry.taken ? std::optional(entry.value) : std::nullopt);
}

// Every field shows its value as one of its formats writes it, or holds a text typed into it:
// a refused one, or one whose number the field still holds.
void RandomActions::expectFieldsShowTheModel()
{
    const Model& m = form().model;
    for (const ValueField& field : fields()) {
        const QString text = field.edit->text();
        const testing_support::TypedTexts::Text* typed = typedTexts().find(*field.edit);
        if (!typed) {
            EXPECT_TRUE(writtenOf(field, m, text)) << field.name << " shows \"" << text.toStdString() << "\" of "
                                                   << shownOf(field, m);
        } else if (typed->value) {
            EXPECT_EQ(m.*field.value, *typed->value) << field.name << " still shows \"" << text.toStdString() << '"';
        }
    }
}

// Gives the fresh window the check marks and check boxes of this one that the drawing reads.
void RandomActions::sameDrawnChoices(TForm1& fresh)
{
    const Ui::TForm1& ui = this->ui();
    const Ui::TForm1& freshUi = uiOf(fresh);
    for (const auto& [item, copy] : {std::pair{ui.Hauptebenen1, freshUi.Hauptebenen1},
                                     std::pair{ui.Werte1, freshUi.Werte1}, std::pair{ui.Pfeile1, freshUi.Pfeile1}})
        platform::menu::setChecked(copy, platform::menu::isChecked(item));
    uiOf(*fresh.DBrechung).Bexakt->setChecked(uiOf(*form().DBrechung).Bexakt->isChecked());
    uiOf(*fresh.DBrechung).BHaupt->setChecked(uiOf(*form().DBrechung).BHaupt->isChecked());
}

TEST_F(RandomActions, EveryActionKeepsModelFieldsAndBenchConsistent)
{
    platform::Application::setTitle(kTitle);
    play(testing_support::randomRunFromEnvironment());
}

} // namespace
