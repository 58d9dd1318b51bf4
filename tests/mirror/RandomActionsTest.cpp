#include "MirrorUser.h"
#include "MirrorWindow.h"

#include "support/BundleChecks.h"
#include "support/EntryTexts.h"
#include "support/PixelProbe.h"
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
#include <string>
#include <utility>
#include <vector>

using mirror::Model;
using mirror::TForm1;
using testing_support::countColor;
using testing_support::EntryClamp;
using testing_support::expectWithin;
using testing_support::PlayedAction;

namespace {

const QString kTitle = QStringLiteral("Daduzed");

// The rules of each field's entry routine, in their order.
const std::map<EntryRule, std::vector<EntryClamp>> kClamps{
    {EntryRule::FocalLength, testing_support::signedMagnitudeClamps()},
    {EntryRule::SourceHeight, testing_support::within30Clamps()},
    {EntryRule::Distance,
     {{[](float v) { return std::fabs(v) > 100; }, -100, "100"},
      {[](float v) { return std::fabs(v) < 1; }, -1, "1,0"}}},
    {EntryRule::ApertureWidth, {{[](float v) { return v > 20; }, 20, "20"}}},
};

testing_support::EnteredValue predictedEntry(const ValueField& field, const Model& before, const QString& typed)
{
    return testing_support::enteredValue(before.*field.value, typed, field.texts.signedKeys, field.shownNegated,
                                         kClamps.at(field.rule));
}

// Every field shows its value in fixed (3, 1).
QString written(const ValueField& field, const Model& m)
{
    const double value = m.*field.value;
    return platform::formatFixed(field.shownNegated ? -value : value, 3, 1);
}

bool onHalfUnitGrid(float x)
{
    return std::nearbyint(2 * x) == 2 * x;
}

void addPoints(testing_support::FiniteNumbers& numbers, const std::string& name, const mirror::MirrorPoints& points)
{
    for (std::size_t k = 1; k < points.size(); ++k)
        numbers.addPoint(name + "[" + std::to_string(k) + "]", points[k].x, points[k].y);
}

void addMirrors(testing_support::FiniteNumbers& numbers, const Model& m)
{
    numbers.add({{"Brennweite", m.Brennweite}, {"BrennweiteP", m.BrennweiteP}, {"SpiegelX", m.SpiegelX},
                 {"xS", m.Kugel.xS}, {"R", m.Kugel.R}, {"hRand", m.Kugel.hRand}, {"xRand", m.Kugel.xRand},
                 {"fP", m.Parabel.fP}, {"xRandP", m.Parabel.xRandP}, {"hRandP", m.Parabel.hRandP},
                 {"ScheitelPix", m.ScheitelPix}, {"AchsePix", m.AchsePix}});
    addPoints(numbers, "Pt", m.Pt);
    addPoints(numbers, "sphere's Pt", m.Kugel.Pt);
    for (std::size_t k = 1; k < m.Pix.size(); ++k)
        numbers.addPoint("Pix[" + std::to_string(k) + "]", m.Pix[k].x(), m.Pix[k].y());
}

// The incoming and reflected rays as last drawn.
void addRays(testing_support::FiniteNumbers& numbers, const Model& m)
{
    for (std::size_t i = 0; i < m.Strahlen.size(); ++i) {
        for (const common::TWeltPunkt& p : m.Strahlen[i].incoming)
            numbers.addPoint("incoming ray " + std::to_string(i), p.x, p.y);
        for (const common::TWeltPunkt& p : m.Strahlen[i].reflected)
            numbers.addPoint("reflected ray " + std::to_string(i), p.x, p.y);
    }
}

class RandomActions : public testing_support::RandomActionsFixture<MirrorWindow, MirrorUser> {
protected:
    // Everything the program guarantees after any action.
    void expectConsistentAfter(const PlayedAction& action) override;

private:
    void expectFiniteModel();
    void expectValuesWithinBounds();
    void expectRayOptionsWithinBounds();
    void expectSwitchesAgree();
    void expectKindShown();
    void expectDimensioningAsChecked();
    void expectRaysAsChosen();
    void expectCommandDone(const PlayedAction& action);
    void expectStartValues();
    void expectKindChosen(bool parabola);
    void expectOptionsTakenOrKept();
    void rememberEnteredText(const PlayedAction& action);
    void expectFieldsShowTheModel();
};

void RandomActions::expectConsistentAfter(const PlayedAction& action)
{
    expectFiniteModel();
    expectValuesWithinBounds();
    expectRayOptionsWithinBounds();
    expectSwitchesAgree();
    testing_support::expectViewShown(form().model, *ui().Zoom1, *ui().ScrollBar1);
    expectDimensioningAsChecked();
    expectRaysAsChosen();
    // Enter gives what the field's rules make of the text: a clamped value with the limit text,
    // the error box for a text that is no number. A spin click writes the field; only a click
    // that did nothing at all (the aperture at the mirror) leaves the field as it was.
    if (action.entered)
        expectEntered(action, predictedEntry(*fieldOf(action), before(), action.typed));
    else if (const ValueField* field = fieldOf(action))
        expectStepWritten(action, written(*field, form().model));
    expectOtherFieldsKept(action);
    expectOtherFieldTextsKept(action);
    expectCommandDone(action);
    testing_support::expectOnlyEntryErrorBoxes(action, user().messages(), kTitle);
    rememberEnteredText(action);
    expectFieldsShowTheModel();
    expectRedrawChangesNothing(action.description);
    expectFullEraseLeavesWhite(action.description);
    // The dimensioning's check mark is the one choice that the drawing reads.
    if (action.windowChanged)
        expectSameBenchAsAFreshWindow(action.description, [this](TForm1& fresh) {
            platform::menu::setChecked(uiOf(fresh).Pfeile1, platform::menu::isChecked(ui().Pfeile1));
        });
}

// Every 4- and 8-byte number of the model: the mirrors and their points, the source, the
// aperture and the bundle as last drawn.
void RandomActions::expectFiniteModel()
{
    testing_support::FiniteNumbers numbers;
    addMirrors(numbers, form().model);
    testing_support::addBundle(numbers, form().model);
    addRays(numbers, form().model);
    numbers.expectFinite();
}

// Entries hold a focal length at 0,5 … 100 in magnitude; a step never stops closer to 0 than
// 0,1 (a typed 0,7 steps down to 0,2). Steps keep the aperture 1 from the mirror when they
// start on the half-unit grid; from a typed 1,2 one more step reaches 0,7.
void RandomActions::expectValuesWithinBounds()
{
    const Model& m = form().model;
    expectWithin("|Brennweite|", std::fabs(m.Brennweite), 0.1, 100);
    expectWithin("|BrennweiteP|", std::fabs(m.BrennweiteP), 0.1, 100);
    EXPECT_EQ(m.SpiegelX, 0.0f);
    expectWithin("PunktX", m.PunktX, -100, -1);
    EXPECT_LE(m.PunktY, 50.0f) << "the source's height";
    expectWithin("BlendeX", m.BlendeX, -100, -0.5);
    EXPECT_NE(m.BlendeX, -0.5f);
    if (onHalfUnitGrid(m.BlendeX)) {
        EXPECT_LE(m.BlendeX, -1.0f) << "the aperture on the half-unit grid";
    }
    expectWithin("BlendeBreite", m.BlendeBreite, 0, 20);
    EXPECT_EQ(m.ScrollOffset, -ui().ScrollBar2->value()) << "the parabola's scroll bar";
    EXPECT_FALSE(m.EditAtMin || m.EditAtMaxMagnitude || m.EditAtLimit1 || m.EditAtLimit2)
        << "an entry flag left raised";
}

// The options chosen and in use, and the dialog's labels showing the chosen ones.
void RandomActions::expectRayOptionsWithinBounds()
{
    const Model& m = form().model;
    expectWithin("Strahldichte", m.Strahldichte, 2, 50);
    expectWithin("StrahldichteWahl", m.StrahldichteWahl, 2, 50);
    expectWithin("Strahldicke", m.Strahldicke, 0, 4);
    expectWithin("StrahldickeWahl", m.StrahldickeWahl, 0, 4);
    expectWithin("Strahldicke2", m.Strahldicke2, 0, 4);
    expectWithin("Strahldicke2Wahl", m.Strahldicke2Wahl, 0, 4);
    const Ui::TDOptionen& options = uiOf(*form().DOptionen);
    EXPECT_EQ(options.LabelStrDichte->text(), QString::number(m.StrahldichteWahl));
    EXPECT_EQ(options.LabelStrDicke->text(), QString::number(m.StrahldickeWahl));
    EXPECT_EQ(options.LabelStrDicke2->text(), QString::number(m.Strahldicke2Wahl));
}

// The light and the aperture agree with their buttons, items, panels and fields; the values
// panel never shows.
void RandomActions::expectSwitchesAgree()
{
    const Model& m = form().model;
    QWidget* window = &form();
    EXPECT_TRUE(m.MainPainted);
    expectKindShown();
    EXPECT_TRUE(ui().PanelL->isVisibleTo(window));
    EXPECT_FALSE(ui().Panel4->isVisibleTo(window));
    testing_support::expectLightAndApertureShown(m, ui(), *window);
}

// The kind's items are checked by ParabolOn; the sphere's panel shows, or the parabola's, which
// lies in front of it (it follows it among their parent's children): the paint shows the
// sphere's panel in either kind.
void RandomActions::expectKindShown()
{
    const Model& m = form().model;
    QWidget* window = &form();
    EXPECT_EQ(platform::menu::isChecked(ui().ss1), !m.ParabolOn);
    EXPECT_EQ(platform::menu::isChecked(ui().para1), m.ParabolOn);
    EXPECT_EQ(ui().Panel3->isVisibleTo(window), m.ParabolOn);
    EXPECT_TRUE(m.ParabolOn || ui().Panel1->isVisibleTo(window)) << "the sphere's panel";
    const QObjectList& stacked = ui().Panel1->parentWidget()->children();
    EXPECT_GT(stacked.indexOf(ui().Panel3), stacked.indexOf(ui().Panel1)) << "the parabola's panel in front";
}

// The blue focal point and its lines show only while "Be&maßung" is checked; then F's line
// shows in the strip wherever F's column lies on it.
void RandomActions::expectDimensioningAsChecked()
{
    const Model& m = form().model;
    if (!platform::menu::isChecked(ui().Pfeile1)) {
        EXPECT_EQ(countColor(bench(), platform::clBlue), 0) << "blue on the bench without the dimensioning";
        EXPECT_EQ(countColor(strip(), platform::clBlue), 0) << "blue in the strip without the dimensioning";
        return;
    }
    const int F = form().ScreenX(-(m.ParabolOn ? m.BrennweiteP : m.Brennweite));
    if (F >= 1 && F < strip().width() - 1) {
        EXPECT_GT(countColor(strip(), platform::clBlue), 0) << "F's line in the strip at column " << F;
    }
}

// No ray shows while the incoming rays' width is 0, no reflected one while theirs is.
void RandomActions::expectRaysAsChosen()
{
    const Model& m = form().model;
    if (m.Strahldicke == 0) {
        EXPECT_EQ(countColor(bench(), platform::clRed), 0) << "red rays of width 0";
    }
    if (m.Strahldicke == 0 || m.Strahldicke2 == 0) {
        EXPECT_EQ(countColor(bench(), platform::clGreen), 0) << "green rays of width 0";
    }
}

void RandomActions::expectCommandDone(const PlayedAction& action)
{
    if (action.command == ui().Neu1)
        expectStartValues();
    if (action.command == ui().ss1 || action.command == ui().para1)
        expectKindChosen(action.command == ui().para1);
    if (action.command == ui().Strahldicke1)
        expectOptionsTakenOrKept();
}

// "&Neu" writes all six fields and takes the aperture off; the kind, the view, the light and
// the dimensioning stay.
void RandomActions::expectStartValues()
{
    const Model& m = form().model;
    const char* const texts[] = {"7,0", "7,0", "12,0", "0,0", "6,0", "6,0"};
    for (std::size_t i = 0; i < fields().size(); ++i)
        EXPECT_EQ(fields()[i].edit->text(), QString::fromUtf8(texts[i])) << fields()[i].name << " after Neu";
    EXPECT_EQ(m.Brennweite, 7.0f);
    EXPECT_EQ(m.BrennweiteP, 7.0f);
    EXPECT_EQ(m.PunktX, -12.0f);
    EXPECT_EQ(m.PunktY, 0.0f);
    EXPECT_EQ(m.BlendeX, -6.0f);
    EXPECT_EQ(m.BlendeBreite, 6.0f);
    EXPECT_FALSE(m.BlendeOn);
    for (const std::int16_t width : {m.Strahldicke, m.StrahldickeWahl, m.Strahldicke2, m.Strahldicke2Wahl})
        EXPECT_EQ(width, 2);
    EXPECT_EQ(m.Strahldichte, 12);
    EXPECT_EQ(m.StrahldichteWahl, 12);
    EXPECT_EQ(m.ParabolOn, before().ParabolOn);
    EXPECT_EQ(m.XStauchung, before().XStauchung);
    EXPECT_EQ(m.ScrollOffset, before().ScrollOffset);
    EXPECT_EQ(m.Punktquelle, before().Punktquelle);
}

// The kind switched to takes over the focal length of the kind left, and its field shows it;
// choosing the kind shown changes no value.
void RandomActions::expectKindChosen(bool parabola)
{
    const Model& m = form().model;
    float Model::*chosen = parabola ? &Model::BrennweiteP : &Model::Brennweite;
    float Model::*left = parabola ? &Model::Brennweite : &Model::BrennweiteP;
    const bool switched = before().ParabolOn != parabola;
    EXPECT_EQ(m.*chosen, switched ? before().*left : before().*chosen) << "the focal length of the kind chosen";
    EXPECT_EQ(m.*left, before().*left) << "the focal length of the other kind";
    if (switched) {
        EXPECT_EQ((parabola ? ui().EditP : ui().Edit1Rl)->text(), platform::formatFixed(m.*chosen, 3, 1));
    }
}

// OK takes the three chosen values; Cancel leaves the ones in use.
void RandomActions::expectOptionsTakenOrKept()
{
    const Model& m = form().model;
    const bool taken = m.Strahldicke == m.StrahldickeWahl && m.Strahldicke2 == m.Strahldicke2Wahl
                       && m.Strahldichte == m.StrahldichteWahl;
    const bool kept = m.Strahldicke == before().Strahldicke && m.Strahldicke2 == before().Strahldicke2
                      && m.Strahldichte == before().Strahldichte;
    EXPECT_TRUE(taken || kept) << "ray options in use " << m.Strahldichte << ", " << m.Strahldicke << ", "
                               << m.Strahldicke2;
}

// The text that an Enter left in its field (the typed one, or a limit text), with the value the
// field held then.
void RandomActions::rememberEnteredText(const PlayedAction& action)
{
    if (!action.entered)
        return;
    const ValueField& field = *fieldOf(action);
    typedTexts().remember(*field.edit, field.edit->text(), form().model.*field.value);
}

// Every field shows its value in fixed (3, 1), or holds the text an Enter left there while
// the value it stood for stays.
void RandomActions::expectFieldsShowTheModel()
{
    const Model& m = form().model;
    for (const ValueField& field : fields()) {
        const QString text = field.edit->text();
        if (text == written(field, m))
            continue;
        const testing_support::TypedTexts::Text* entered = typedTexts().find(*field.edit);
        EXPECT_TRUE(entered && entered->value == m.*field.value)
            << field.name << " shows \"" << text.toStdString() << "\" of " << m.*field.value;
    }
}

TEST_F(RandomActions, EveryActionKeepsModelFieldsAndBenchConsistent)
{
    platform::Application::setTitle(kTitle);
    play(testing_support::randomRunFromEnvironment());
}

} // namespace
