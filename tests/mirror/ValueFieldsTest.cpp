/*
 * Checks how the six value fields turn typed texts and spin clicks into model values and field
 * texts. Enter cases run a key handler through enterText, which returns the messages shown, and
 * then compare the model, the field and the bench. Step cases are tables handed to expectSteps.
 * Numbers are typed and shown with a decimal comma, and distances left of the mirror are positive
 * in the field but negative in the model.
 */
#include "MirrorWindow.h"

#include "platform/Application.h"
#include "platform/ModalEvents.h"
#include "support/MessageRecorder.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <functional>
#include <string>
#include <vector>

using mirror::Model;
using mirror::TForm1;
using testing_support::firstDifference;

namespace {

using KeyPress = void (TForm1::*)(char&);
using U = Ui::TForm1;

class ValueFields : public MirrorWindow {
protected:
    void SetUp() override { open(); }
};

// One Enter and its result. Field and value are member pointers, not addresses, because each case
// opens its window anew and they are applied to the current one.
struct EntryCase {
    const char* what;
    KeyPress handler;
    platform::Edit* U::*field;
    float Model::*value;
    const char* typed;
    float stored;
    const char* shown;
};

TEST_F(ValueFields, EnterHoldsEachValueAtItsLimitsAndWritesTheLimitText)
{
    // A typed distance is negated before it is held: "250" becomes -250, is clamped to -100 and
    // shows "100". A focal length is held by magnitude, yet the lower limit drops the sign, so
    // "-0,3" gives 0.5. Limit texts are fixed strings, hence "100" here but "100,0" after a step.
    const std::vector<EntryCase> cases = {
        {"focal length below 0,5", &TForm1::Edit1RlKeyPress, &U::Edit1Rl, &Model::Brennweite, "-0,3", 0.5f, "0,5"},
        {"focal length 0,5", &TForm1::EditPKeyPress, &U::EditP, &Model::BrennweiteP, "0,5", 0.5f, "0,5"},
        {"focal length above 100", &TForm1::Edit1RlKeyPress, &U::Edit1Rl, &Model::Brennweite, "150", 100, "100"},
        {"focal length below -100", &TForm1::EditPKeyPress, &U::EditP, &Model::BrennweiteP, "-150", -100, "-100"},
        {"source at 0", &TForm1::EditPXKeyPress, &U::EditPX, &Model::PunktX, "0", -1, "1,0"},
        {"source beyond 100", &TForm1::EditPXKeyPress, &U::EditPX, &Model::PunktX, "250", -100, "100"},
        {"height above 30", &TForm1::EditPYKeyPress, &U::EditPY, &Model::PunktY, "40", 30, "30"},
        {"height below -30", &TForm1::EditPYKeyPress, &U::EditPY, &Model::PunktY, "-40", -30, "-30"},
        {"aperture beyond 100", &TForm1::EditBlendeXKeyPress, &U::EditBlendeX, &Model::BlendeX, "101", -100, "100"},
        {"width above 20", &TForm1::EditBlendeYKeyPress, &U::EditBlendeY, &Model::BlendeBreite, "25", 20, "20"},
        {"width 0 closes the plate", &TForm1::EditBlendeYKeyPress, &U::EditBlendeY, &Model::BlendeBreite, "0", 0, "0"},
    };
    for (const EntryCase& c : cases) {
        open();
        platform::Edit* field = ui().*c.field;
        EXPECT_TRUE(enterText(c.handler, field, QString::fromUtf8(c.typed)).empty()) << c.what;
        // Exact comparison works because every expected value, such as 0.5 or -100, has an exact
        // float form.
        EXPECT_EQ(form().model.*c.value, c.stored) << c.what;
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.what;
        const Model& m = form().model;
        EXPECT_FALSE(m.EditAtMin || m.EditAtMaxMagnitude || m.EditAtLimit1 || m.EditAtLimit2) << c.what;
        expectFullEraseLeavesWhite(c.what);
    }
}

// With the aperture on and closed, no ray is drawn.
TEST_F(ValueFields, ClosedApertureLetsNoRayThrough)
{
    form().ButtonBlendeClick();
    enterText(&TForm1::EditBlendeYKeyPress, ui().EditBlendeY, "0");
    EXPECT_EQ(testing_support::countColor(bench(), platform::clRed), 0);
    EXPECT_EQ(testing_support::countColor(bench(), platform::clGreen), 0);
}

// A text that is no number, typed or pasted past the key filter ("-5" in a distance field),
// shows the error box; value and typed text stay, and the erased bench returns with the paint
// that closing the box brings.
TEST_F(ValueFields, TextThatIsNoNumberShowsTheErrorBox)
{
    platform::Application::setTitle(QStringLiteral("Daduzed"));
    // The texts cover a lone separator, an empty field, a sign, trailing letters and 1e40, which
    // exceeds the largest 4-byte float of about 3.4e38. Each must be refused, not clamped.
    for (const char* typed : {",", "", "-5", "5 cm", "1e40"}) {
        open();
        const std::vector<platform::Message> messages = enterText(&TForm1::EditPXKeyPress, ui().EditPX, typed);
        // Stops the test unless there is exactly one message, since the next lines read
        // messages[0].
        ASSERT_EQ(messages.size(), 1u) << typed;
        EXPECT_EQ(messages[0].caption, QStringLiteral("Daduzed"));
        EXPECT_EQ(messages[0].text, QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(typed));
        EXPECT_EQ(form().model.PunktX, -12.0f) << typed;
        EXPECT_EQ(ui().EditPX->text(), QString::fromUtf8(typed));
        // Must come before the closing is announced: until then the bench stays without rays, and
        // the paint that follows brings them back.
        EXPECT_EQ(testing_support::countColor(bench(), platform::clRed), 0) << typed << ": erased";
        platform::announceModalClosed();
        testing_support::settle();
        EXPECT_GT(testing_support::countColor(bench(), platform::clRed), 0) << typed << ": drawn again";
    }
}

// Steps add in 4-byte floats, then snap and bound in the fields' order.
TEST_F(ValueFields, StepsSnapAndStopAtTheirBounds)
{
    // A step is 0.5. From 0.5 down a focal length would reach 0, so it jumps to -0.5. The source
    // height 0.55 would become 0.05 and snaps to 0. The aperture's bound goes by the value before
    // the step: at -1 nothing happens, but -1.2 still moves to -0.7. A nullptr text marks a click
    // that does nothing and so leaves the field unwritten.
    const std::vector<StepCase> cases = {
        {"focal length from 0,5 down", [](Model& m) { m.Brennweite = 0.5f; }, &TForm1::SpinButton1RlDownClick,
         &U::Edit1Rl, &Model::Brennweite, -0.5f, "-0,5"},
        {"focal length from 0,6 down", [](Model& m) { m.BrennweiteP = 0.6f; }, &TForm1::SpinButton1DownClick, &U::EditP,
         &Model::BrennweiteP, 0.6f - 0.5f, "0,1"},
        {"focal length from 0,7 down", [](Model& m) { m.Brennweite = 0.7f; }, &TForm1::SpinButton1RlDownClick,
         &U::Edit1Rl, &Model::Brennweite, 0.7f - 0.5f, "0,2"},
        {"focal length at -100", [](Model& m) { m.Brennweite = -100; }, &TForm1::SpinButton1RlDownClick, &U::Edit1Rl,
         &Model::Brennweite, -100, "-100,0"},
        {"source nearer than 1", [](Model& m) { m.PunktX = -1.5f; }, &TForm1::SpinButtonPXDownClick, &U::EditPX,
         &Model::PunktX, -1, "1,0"},
        {"source at 100", [](Model& m) { m.PunktX = -100; }, &TForm1::SpinButtonPXUpClick, &U::EditPX, &Model::PunktX,
         -100, "100,0"},
        {"height up stops at 50", [](Model& m) { m.PunktY = 50; }, &TForm1::SpinButtonPYUpClick, &U::EditPY,
         &Model::PunktY, 50, "50,0"},
        {"height down without bound", [](Model& m) { m.PunktY = -150; }, &TForm1::SpinButtonPYDownClick, &U::EditPY,
         &Model::PunktY, -150.5f, "-151,0"},
        {"height snaps to 0", [](Model& m) { m.PunktY = 0.55f; }, &TForm1::SpinButtonPYDownClick, &U::EditPY,
         &Model::PunktY, 0, "0,0"},
        {"aperture at 1", [](Model& m) { m.BlendeX = -1; }, &TForm1::SpinBlendeXDownClick, &U::EditBlendeX,
         &Model::BlendeX, -1, nullptr},
        {"aperture from a typed 1,2", [](Model& m) { m.BlendeX = -1.2f; }, &TForm1::SpinBlendeXDownClick,
         &U::EditBlendeX, &Model::BlendeX, -1.2f + 0.5f, "0,7"},
        {"aperture away stops at 100", [](Model& m) { m.BlendeX = -100; }, &TForm1::SpinBlendeXUpClick,
         &U::EditBlendeX, &Model::BlendeX, -100, "100,0"},
        {"width up clamps at 20", [](Model& m) { m.BlendeBreite = 19.7f; }, &TForm1::SpinBlendeYUpClick,
         &U::EditBlendeY, &Model::BlendeBreite, 20, "20,0"},
        {"width above 20 does nothing", [](Model& m) { m.BlendeBreite = 20.5f; }, &TForm1::SpinBlendeYUpClick,
         &U::EditBlendeY, &Model::BlendeBreite, 20.5f, nullptr},
    };
    // Expected values such as 0.6f - 0.5f are computed in floats because the difference is not the
    // float nearest to 0.1. The field text can be coarser than the value: three significant digits
    // turn -150.5 into "-151,0".
    expectSteps(cases);
}

} // namespace
