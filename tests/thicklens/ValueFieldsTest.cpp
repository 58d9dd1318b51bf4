#include "ThickLensWindow.h"

#include "support/MessageRecorder.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include "platform/Application.h"
#include "platform/ModalEvents.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using thicklens::Model;
using thicklens::TForm1;

namespace {

using KeyPress = void (TForm1::*)(char&);
using Click = void (TForm1::*)();

class ValueFields : public ThickLensWindow {
protected:
    void SetUp() override { open(); }

    void expectFlagsCleared()
    {
        const Model& m = form().model;
        EXPECT_FALSE(m.EditAtMin || m.EditAtLimit1 || m.EditAtLimit2);
    }
};

struct EntryCase {
    const char* what;
    KeyPress handler;
    platform::Edit* Ui::TForm1::*field;
    float Model::*value;
    const char* typed;
    float stored;
    const char* shown; // the field's text afterwards
};

// Each field's rules in their order and its limit texts; a value within the limits keeps the
// typed text.
TEST_F(ValueFields, EnterStoresTheValueByTheFieldsRulesAndWritesItsLimitTexts)
{
    const std::vector<EntryCase> cases = {
        {"radius below 0,5", &TForm1::Edit1RlKeyPress, &Ui::TForm1::Edit1Rl, &Model::Rl, "-0,3", 0.5f, "0,5"},
        {"radius above 100", &TForm1::Edit1RrKeyPress, &Ui::TForm1::Edit1Rr, &Model::Rr, "250", 100, "100"},
        {"radius below -100", &TForm1::Edit1RrKeyPress, &Ui::TForm1::Edit1Rr, &Model::Rr, "-250", -100, "-100"},
        {"radius kept as typed", &TForm1::Edit1RlKeyPress, &Ui::TForm1::Edit1Rl, &Model::Rl, "8,5", 8.5f, "8,5"},
        {"thickness below 0,5", &TForm1::Edit1DickKeyPress, &Ui::TForm1::Edit1Dick, &Model::Dicke, "0,2", 0.5f, "0,5"},
        {"thickness above 100", &TForm1::Edit1DickKeyPress, &Ui::TForm1::Edit1Dick, &Model::Dicke, "101", 100, "100"},
        {"index below 1", &TForm1::Edit1nLKeyPress, &Ui::TForm1::Edit1nL, &Model::nL, "0,8", 1, "1,000"},
        {"index above 2,5", &TForm1::Edit1nLKeyPress, &Ui::TForm1::Edit1nL, &Model::nL, "3", 2.5f, "2,500"},
        {"source nearer than 1", &TForm1::EditPXKeyPress, &Ui::TForm1::EditPX, &Model::PunktX, "0,5", -1, "1,0"},
        {"source beyond 100", &TForm1::EditPXKeyPress, &Ui::TForm1::EditPX, &Model::PunktX, "150", -100, "100"},
        {"height above 30", &TForm1::EditPYKeyPress, &Ui::TForm1::EditPY, &Model::PunktY, "40", 30, "30"},
        {"height below -30", &TForm1::EditPYKeyPress, &Ui::TForm1::EditPY, &Model::PunktY, "-31", -30, "-30"},
        {"aperture beyond 100", &TForm1::EditBlendeXKeyPress, &Ui::TForm1::EditBlendeX, &Model::BlendeX, "120", -100, "100"},
        {"aperture width above 30", &TForm1::EditBlendeYKeyPress, &Ui::TForm1::EditBlendeY, &Model::BlendeBreite, "31",
         30, "30"},
    };
    for (const EntryCase& c : cases) {
        open();
        platform::Edit* field = ui().*c.field;
        EXPECT_TRUE(enterText(c.handler, field, QString::fromUtf8(c.typed)).empty()) << c.what;
        EXPECT_EQ(form().model.*c.value, c.stored) << c.what;
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.what;
        expectFlagsCleared();
        expectFullEraseLeavesWhite(c.what);
    }
}

// The keys a field takes: digits and the comma (the minus sign where negative values are
// allowed); a point becomes a comma; every other key is swallowed, and the limit texts are
// written after every key, not only after Enter.
TEST_F(ValueFields, KeysAreFilteredAsTheFieldAllows)
{
    ui().EditPX->setEnabled(true);
    ui().EditPX->setFocus();
    ui().EditPX->clear();
    QTest::keyClicks(ui().EditPX, "-1x2.5");
    EXPECT_EQ(ui().EditPX->text(), QStringLiteral("12,5"));
    ui().Edit1Rl->clear();
    QTest::keyClicks(ui().Edit1Rl, "-3.5");
    EXPECT_EQ(ui().Edit1Rl->text(), QStringLiteral("-3,5"));
}

// A text that is no number, also an empty one or a pasted one with a key the field does not
// take, shows the application's error box; the value and the typed text stay, and the bench,
// erased, is drawn again when the box closes.
TEST_F(ValueFields, TextThatIsNoNumberShowsTheErrorBoxAndKeepsTheValue)
{
    platform::Application::setTitle(QStringLiteral("Zaviv Ivozez"));
    for (const char* typed : {",", "", "abc", "-5", "1e40", "7,5x"}) {
        open();
        const float before = form().model.PunktX;
        const std::vector<platform::Message> messages = enterText(&TForm1::EditPXKeyPress, ui().EditPX, typed);
        ASSERT_EQ(messages.size(), 1u) << typed;
        EXPECT_EQ(messages[0].kind, platform::Message::Kind::ApplicationError);
        EXPECT_EQ(messages[0].caption, QStringLiteral("Zaviv Ivozez"));
        EXPECT_EQ(messages[0].text, QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(typed));
        EXPECT_EQ(form().model.PunktX, before) << typed;
        EXPECT_EQ(ui().EditPX->text(), QString::fromUtf8(typed));
        EXPECT_EQ(testing_support::firstNonWhite(bench()).has_value(), true) << "the axis stays";
        EXPECT_EQ(testing_support::countColor(bench(), platform::clSilver), 0) << typed << ": erased";
        platform::announceModalClosed();
        testing_support::settle();
        EXPECT_GT(testing_support::countColor(bench(), platform::clSilver), 0) << typed << ": drawn again";
        expectFullEraseLeavesWhite(typed);
    }
}

// Refusals are silent and keep the old value and the typed text.
TEST_F(ValueFields, RefusalsKeepTheOldValueAndTheTypedText)
{
    change([](Model& m) { m.Rl = -7; });
    EXPECT_TRUE(enterText(&TForm1::EditPXKeyPress, ui().EditPX, "3").empty());
    EXPECT_EQ(form().model.PunktX, -12.0f);
    EXPECT_EQ(ui().EditPX->text(), QStringLiteral("3"));

    change([](Model& m) { m.PunktX = -4; });
    EXPECT_TRUE(enterText(&TForm1::EditPYKeyPress, ui().EditPY, "5").empty());
    EXPECT_EQ(form().model.PunktY, 2.0f) << "Enter in Y does nothing while the source is in the hollow";
    EXPECT_EQ(ui().EditPY->text(), QStringLiteral("5"));

    change([](Model& m) { m.BlendeX = -0.5f; });
    EXPECT_TRUE(enterText(&TForm1::EditBlendeXKeyPress, ui().EditBlendeX, "0,5").empty());
    EXPECT_EQ(form().model.BlendeX, -1.0f) << "the kept -0,5 is raised to the least distance";
    EXPECT_EQ(ui().EditBlendeX->text(), QStringLiteral("1,0"));
    expectFlagsCleared();
}

// Steps add in 4-byte floats, then snap and bound in the fields' order.
TEST_F(ValueFields, StepsSnapAndStopAtTheFieldsBounds)
{
    using U = Ui::TForm1;
    const std::vector<StepCase> cases = {
        {"radius through 0 down", [](Model& m) { m.Rl = 0.5f; }, &TForm1::SpinButton1RlDownClick, &U::Edit1Rl, &Model::Rl,
         -0.5f, "-0,5"},
        {"radius through 0 up", [](Model& m) { m.Rr = -0.5f; }, &TForm1::SpinButton1RrUpClick, &U::Edit1Rr, &Model::Rr,
         0.5f, "0,5"},
        {"radius at -100", [](Model& m) { m.Rl = -100; }, &TForm1::SpinButton1RlDownClick, &U::Edit1Rl, &Model::Rl, -100,
         "-100,0"},
        {"radius at 100", [](Model& m) { m.Rr = 100; }, &TForm1::SpinButton1RrUpClick, &U::Edit1Rr, &Model::Rr, 100,
         "100,0"},
        {"thickness at 0,5", [](Model& m) { m.Dicke = 0.5f; }, &TForm1::SpinButton1DickDownClick, &U::Edit1Dick,
         &Model::Dicke, 0.5f, "0,5"},
        {"thickness at 100", [](Model& m) { m.Dicke = 100; }, &TForm1::SpinButton1DickUpClick, &U::Edit1Dick,
         &Model::Dicke, 100, "100,0"},
        {"index from 1,05 down", [](Model& m) { m.nL = 1.05f; }, &TForm1::SpinButton1DownClick, &U::Edit1nL, &Model::nL,
         1, "1,000"},
        {"index from 1,5 up", [](Model&) {}, &TForm1::SpinButton1UpClick, &U::Edit1nL, &Model::nL, 1.5f + 0.05f, "1,550"},
        {"index at 2,5", [](Model& m) { m.nL = 2.5f; }, &TForm1::SpinButton1UpClick, &U::Edit1nL, &Model::nL, 2.5f,
         "2,500"},
        {"source away, no bound", [](Model& m) { m.PunktX = -100; }, &TForm1::SpinButtonPXUpClick, &U::EditPX,
         &Model::PunktX, -100.5f, "101,0"},
        {"source to -1", [](Model& m) { m.PunktX = -1.5f; }, &TForm1::SpinButtonPXDownClick, &U::EditPX, &Model::PunktX,
         -1, "1,0"},
        {"height at 30", [](Model& m) { m.PunktY = 30; }, &TForm1::SpinButtonPYUpClick, &U::EditPY, &Model::PunktY, 30,
         "30,0"},
        {"height snaps to 0", [](Model& m) { m.PunktY = 0.55f; }, &TForm1::SpinButtonPYDownClick, &U::EditPY,
         &Model::PunktY, 0, "0,0"},
        {"aperture from -1,005", [](Model& m) { m.BlendeX = -1.005f; }, &TForm1::SpinBlendeXDownClick, &U::EditBlendeX,
         &Model::BlendeX, -1.005f + 0.5f, "0,5"},
        {"aperture from -0,505", [](Model& m) { m.BlendeX = -0.505f; }, &TForm1::SpinBlendeXDownClick, &U::EditBlendeX,
         &Model::BlendeX, 0, "0,0"},
        {"aperture at -0,5 stays", [](Model& m) { m.BlendeX = -0.5f; }, &TForm1::SpinBlendeXDownClick, &U::EditBlendeX,
         &Model::BlendeX, -0.5f, nullptr},
        {"aperture away", [](Model&) {}, &TForm1::SpinBlendeXUpClick, &U::EditBlendeX, &Model::BlendeX, -6.5f, "6,5"},
    };
    expectSteps(cases);
}

// The concave-face test: with Rl -7, Dicke 5 and the source at (-5,5; 2) a step towards the
// lens to -5 stands (half height √45 ≈ 6,71, and 2 < 6,21); at height 6,5 it is undone. A source
// outside the sphere is undone explicitly: Rl -1, source at (-3; 2) stepped in x (no half height
// at x -2,5) and in y.
TEST_F(ValueFields, SourceStepsNearAConcaveFaceStandOnlyInsideItsSphere)
{
    struct Case {
        const char* what;
        float Rl;
        float x;
        float y;
        Click click;
        float x2;
        float y2;
    };
    const std::vector<Case> cases = {
        {"inside", -7, -5.5f, 2, &TForm1::SpinButtonPXDownClick, -5, 2},
        {"too high", -7, -5.5f, 6.5f, &TForm1::SpinButtonPXDownClick, -5.5f, 6.5f},
        {"outside the sphere in x", -1, -3, 2, &TForm1::SpinButtonPXDownClick, -3, 2},
        {"outside the sphere in y", -1, -3, 2, &TForm1::SpinButtonPYUpClick, -3, 2},
        {"height stepped inside", -7, -5, 2, &TForm1::SpinButtonPYUpClick, -5, 2.5f},
        {"convex face, no test", 7, -1.5f, 8, &TForm1::SpinButtonPXDownClick, -1, 8},
    };
    for (const Case& c : cases) {
        open();
        ui().ButtonPunktquelle->click();
        change([&c](Model& m) {
            m.Rl = c.Rl;
            m.PunktX = c.x;
            m.PunktY = c.y;
        });
        (form().*c.click)();
        EXPECT_EQ(form().model.PunktX, c.x2) << c.what;
        EXPECT_EQ(form().model.PunktY, c.y2) << c.what;
        expectFullEraseLeavesWhite(c.what);
    }
}

// The source steppers erase with the drawn geometry: after the aim correction moved the rim
// x (source X 1, then Rl -7), a parallel beam stepped in height leaves no red ray behind.
TEST_F(ValueFields, SourceStepsEraseTheRaysAsTheyWereDrawn)
{
    ui().ButtonPunktquelle->click();
    enterText(&TForm1::EditPXKeyPress, ui().EditPX, "1");
    enterText(&TForm1::Edit1RlKeyPress, ui().Edit1Rl, "-7");
    ui().buttonParallel->click();
    form().SpinButtonPYUpClick();
    expectFullEraseLeavesWhite("height stepped after the aim correction");
}

} // namespace
