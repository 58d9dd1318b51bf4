/*
 * Works the value fields by spin half, by Enter and by real key and mouse events, and checks the
 * model, the field's text and the messages. The fixture opens a window before each test; change
 * sets up the model, then click or enter calls a handler of the form and hands back the messages
 * it raised. Places left of the lens are negative in the model but positive in the distance
 * fields, so expected values and texts often differ in sign.
 */
#include "ThinLensWindow.h"

#include "support/MessageRecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <functional>
#include <vector>

using thinlens::Model;
using thinlens::TForm1;

namespace {

const QString kFlagMessage = QStringLiteral(
    "Es ist nicht möglich die Fahne weiter zu vergrößern. Das Bild würde sonst unendlich große Ausmaße annehmen!");
const QString kSmallerFocal = QStringLiteral(
    "Es ist nicht möglich die Brennweite weiter zu verkleinern. Das Bild würde sonst unendlich große Ausmaße annehmen!");
const QString kLargerFocal = QStringLiteral(
    "Es ist nicht möglich die Brennweite weiter zu vergrößern. Das Bild würde sonst unendlich große Ausmaße annehmen!");
const QString kTriangleMessage = QStringLiteral(
    "Es ist nicht möglich das Dreieck weiter zu vergrößern. Das Bild würde sonst unendlich große Ausmaße annehmen!");

using Click = void (TForm1::*)();
using KeyPress = void (TForm1::*)(char&);

class ValueFields : public ThinLensWindow {
protected:
    // The start values matter to the expected numbers: f = 5, the arrow at -12, the flag at -8
    // with extent -4.
    void SetUp() override { open(); }

    // Clicks a spin half and returns the messages it showed.
    std::vector<platform::Message> click(Click handler)
    {
        testing_support::MessageRecorder messages;
        (form().*handler)();
        return messages.messages();
    }

    // Writes the text into the field and presses Enter through the field's handler.
    std::vector<platform::Message> enter(KeyPress handler, platform::Edit* field, const QString& text)
    {
        testing_support::MessageRecorder messages;
        // setText sends no key presses, so text gets in that typing could not produce.
        field->setText(text);
        // The handlers take the key by reference and could change it; it has to come back as 13.
        char key = 13;
        (form().*handler)(key);
        EXPECT_EQ(key, 13);
        return messages.messages();
    }

    void expectFlagsCleared()
    {
        const Model& m = form().model;
        EXPECT_FALSE(m.EditAtMin || m.EditAtLimit1 || m.EditAtLimit2 || m.EditRefused);
    }
};

// Fields are named by member pointers and looked up in the open window when a case runs. Multiples
// of one half are exact floats, so values are compared with EXPECT_EQ.
struct SpinCase {
    const char* name;
    std::function<void(Model&)> before;
    Click click;
    std::function<float(const Model&)> value;
    float expected;
    platform::Edit* Ui::TForm1::*field;
    const char* text;
};

} // namespace

// A click moves the value by 0,5, but f skips 0: from 0,5 down it goes to -0,5. The aperture
// passes through the lens in a similar way, from -1 in front to +1 behind. Its field shows 1,0 on
// both sides, so only the model tells the side.
TEST_F(ValueFields, SpinHalvesStepSnapJumpAndStopAtTheirBounds)
{
    const SpinCase cases[] = {
        {"f 5 up", [](Model& m) { m.Brennweite = 5; }, &TForm1::SpinBrennweiteUpClick,
         [](const Model& m) { return m.Brennweite; }, 5.5f, &Ui::TForm1::EditBrennweite, "5,50"},
        {"f 0.5 down jumps to -0.5", [](Model& m) { m.Brennweite = 0.5f; }, &TForm1::SpinBrennweiteDownClick,
         [](const Model& m) { return m.Brennweite; }, -0.5f, &Ui::TForm1::EditBrennweite, "-0,50"},
        {"f -0.5 up jumps to 0.5", [](Model& m) { m.Brennweite = -0.5f; }, &TForm1::SpinBrennweiteUpClick,
         [](const Model& m) { return m.Brennweite; }, 0.5f, &Ui::TForm1::EditBrennweite, "0,50"},
        {"f -100 down stays", [](Model& m) { m.Brennweite = -100; }, &TForm1::SpinBrennweiteDownClick,
         [](const Model& m) { return m.Brennweite; }, -100, &Ui::TForm1::EditBrennweite, "-100,00"},
        {"f 100 up stays", [](Model& m) { m.Brennweite = 100; }, &TForm1::SpinBrennweiteUpClick,
         [](const Model& m) { return m.Brennweite; }, 100, &Ui::TForm1::EditBrennweite, "100,00"},
        {"g 2 down", [](Model& m) { m.PfeilX = -2; }, &TForm1::SpinButtonPXDownClick,
         [](const Model& m) { return m.PfeilX; }, -1.5f, &Ui::TForm1::EditPX, "1,50"},
        {"g 100 up stays", [](Model& m) { m.PfeilX = -100; }, &TForm1::SpinButtonPXUpClick,
         [](const Model& m) { return m.PfeilX; }, -100, &Ui::TForm1::EditPX, "100,00"},
        {"G 0.5 down snaps to 0", [](Model& m) { m.PfeilY = 0.5f; }, &TForm1::SpinButtonPYDownClick,
         [](const Model& m) { return m.PfeilY; }, 0, &Ui::TForm1::EditPY, "0,00"},
        {"G 100 up stays", [](Model& m) { m.PfeilY = 100; }, &TForm1::SpinButtonPYUpClick,
         [](const Model& m) { return m.PfeilY; }, 100, &Ui::TForm1::EditPY, "100,00"},
        {"G -100 down stays", [](Model& m) { m.PfeilY = -100; }, &TForm1::SpinButtonPYDownClick,
         [](const Model& m) { return m.PfeilY; }, -100, &Ui::TForm1::EditPY, "-100,00"},
        {"aperture -1 down goes behind the lens", [](Model& m) { m.BlendeX = -1; }, &TForm1::SpinBlendeXDownClick,
         [](const Model& m) { return m.BlendeX; }, 1, &Ui::TForm1::EditBlendeX, "1,0"},
        {"aperture +1 up comes back in front", [](Model& m) { m.BlendeX = 1; }, &TForm1::SpinBlendeXUpClick,
         [](const Model& m) { return m.BlendeX; }, -1, &Ui::TForm1::EditBlendeX, "1,0"},
        {"aperture 100 down stays", [](Model& m) { m.BlendeX = 100; }, &TForm1::SpinBlendeXDownClick,
         [](const Model& m) { return m.BlendeX; }, 100, &Ui::TForm1::EditBlendeX, "100,0"},
        {"aperture -7 up", [](Model& m) { m.BlendeX = -7; }, &TForm1::SpinBlendeXUpClick,
         [](const Model& m) { return m.BlendeX; }, -7.5f, &Ui::TForm1::EditBlendeX, "7,5"},
        {"width 0.5 down gives 0", [](Model& m) { m.BlendeBreite = 0.5f; }, &TForm1::SpinBlendeYDownClick,
         [](const Model& m) { return m.BlendeBreite; }, 0, &Ui::TForm1::EditBlendeY, "0,0"},
        {"width 20 up gives 20.5", [](Model& m) { m.BlendeBreite = 20; }, &TForm1::SpinBlendeYUpClick,
         [](const Model& m) { return m.BlendeBreite; }, 20.5f, &Ui::TForm1::EditBlendeY, "20,5"},
        {"triangle extent down snaps", [](Model& m) { m.DreieckDX = 0.5f; }, &TForm1::SpinDXDownClick,
         [](const Model& m) { return m.DreieckDX; }, 0, &Ui::TForm1::EditDX, "0,00"},
        {"triangle height up", [](Model& m) { m.DreieckY = 3; }, &TForm1::SpinDYUpClick,
         [](const Model& m) { return m.DreieckY; }, 3.5f, &Ui::TForm1::EditDY, "3,50"},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        change(c.before);
        EXPECT_TRUE(click(c.click).empty());
        EXPECT_EQ(c.value(form().model), c.expected);
        EXPECT_EQ((ui().*c.field)->text(), QString::fromLatin1(c.text));
    }
}

// A spin half can stop earlier than Enter: from 20 the width still steps to 20,5 and then no
// further, while an entry may go up to 100.
TEST_F(ValueFields, SpinHalfWhoseConditionFailsDoesNothingAtAll)
{
    struct Idle {
        const char* name;
        std::function<void(Model&)> before;
        Click click;
    };
    const Idle cases[] = {
        {"g at 1.5", [](Model& m) { m.PfeilX = -1.5f; }, &TForm1::SpinButtonPXDownClick},
        {"g at 1", [](Model& m) { m.PfeilX = -1; }, &TForm1::SpinButtonPXDownClick},
        {"width at 0", [](Model& m) { m.BlendeBreite = 0; }, &TForm1::SpinBlendeYDownClick},
        {"width at 20.5", [](Model& m) { m.BlendeBreite = 20.5f; }, &TForm1::SpinBlendeYUpClick},
        {"triangle extent at 14", [](Model& m) { m.DreieckDX = 14; }, &TForm1::SpinDXUpClick},
    };
    for (const Idle& c : cases) {
        SCOPED_TRACE(c.name);
        change(c.before);
        const Model before = form().model;
        // Recording starts after change, so that only what the click draws is counted.
        recordBench();
        click(c.click);
        EXPECT_TRUE(recorded().empty()) << "the click erased or drew";
        EXPECT_EQ(form().model.PfeilX, before.PfeilX);
        EXPECT_EQ(form().model.BlendeBreite, before.BlendeBreite);
        EXPECT_EQ(form().model.DreieckDX, before.DreieckDX);
        ui().Image1->canvas().setRecorder(nullptr);
    }
}

// With f = 5 the focal point lies at -5. Five steps take the flag from -8 to -5,5; the sixth would
// put it at -5, where its image goes to infinity, so value and text stay.
TEST_F(ValueFields, FlagDistanceStepsUpToTheFocalPointAndIsRefusedWithTheMessage)
{
    chooseFlag();
    change([](Model& m) { m.Brennweite = 5; });
    for (const char* text : {"7,50", "7,00", "6,50", "6,00", "5,50"}) {
        EXPECT_TRUE(click(&TForm1::SpinFXDownClick).empty());
        EXPECT_EQ(ui().EditFX->text(), QString::fromLatin1(text));
    }
    const std::vector<platform::Message> messages = click(&TForm1::SpinFXDownClick);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kFlagMessage);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Achtung!"));
    EXPECT_EQ(form().model.FahneX, -5.5f);
    EXPECT_EQ(ui().EditFX->text(), QStringLiteral("5,50"));
}

// The flag reaches from -8 to -12, and both ends belong to it: f = 7,5 may not grow to 8, and f =
// 12,5 may not shrink to 12. The text follows the direction of the click.
TEST_F(ValueFields, FocalLengthSpinsAreRefusedWhereTheFocalPointWouldLieOnTheFlag)
{
    chooseFlag();
    change([](Model& m) { m.Brennweite = 7.5f; });
    std::vector<platform::Message> messages = click(&TForm1::SpinBrennweiteUpClick);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kLargerFocal);
    EXPECT_EQ(form().model.Brennweite, 7.5f);
    EXPECT_EQ(ui().EditBrennweite->text(), QStringLiteral("7,50"));

    change([](Model& m) { m.Brennweite = 12.5f; });
    messages = click(&TForm1::SpinBrennweiteDownClick);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kSmallerFocal);
    EXPECT_EQ(form().model.Brennweite, 12.5f);
}

// The arrow stands at -12, so f = 12 puts the focal point right on it. Unlike with the flag, the
// step is taken and nothing is said.
TEST_F(ValueFields, ArrowLetsTheFocalLengthStepOntoItWithoutAMessage)
{
    change([](Model& m) { m.Brennweite = 11.5f; });
    EXPECT_TRUE(click(&TForm1::SpinBrennweiteUpClick).empty());
    EXPECT_EQ(form().model.Brennweite, 12.0f);
}

TEST_F(ValueFields, FlagExtentStepsThroughZeroAndStopsSilentlyAtTheFarEndLimit)
{
    chooseFlag();
    change([](Model& m) {
        m.Brennweite = 5;
        m.FahneX = -3;
        m.FahneDX = -1.5f;
    });
    // The far end lies at FahneX + FahneDX. Seven steps raise the extent from -1,5 through 0 to 2,
    // which brings the far end to -3 + 2 = -1, the last place allowed; an eighth would make it
    // -0,5.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(click(&TForm1::SpinFX1DownClick).empty());
    EXPECT_EQ(form().model.FahneDX, 2.0f);
    EXPECT_EQ(ui().editFX1->text(), QStringLiteral("-2,00"));
    EXPECT_TRUE(click(&TForm1::SpinFX1DownClick).empty());
    EXPECT_EQ(form().model.FahneDX, 2.0f);
}

// The flag at -8 with f = 5 shows 8 - 5 = 3, so a step down to 2,5 moves it to -7,5.
TEST_F(ValueFields, NewtonFieldShowsTheDistanceFromTheFocalPoint)
{
    chooseFlag();
    change([](Model& m) { m.Brennweite = 5; });
    EXPECT_TRUE(click(&TForm1::SpinFX3DownClick).empty());
    EXPECT_EQ(form().model.FahneX, -7.5f);
    EXPECT_EQ(ui().Editfx3->text(), QStringLiteral("2,50"));
    EXPECT_TRUE(click(&TForm1::SpinFX3UpClick).empty());
    EXPECT_EQ(ui().Editfx3->text(), QStringLiteral("3,00"));
}

// x = -FahneX - f changes with the focal length and the flag's place: the Newton field follows
// every such change, by a spin click, an entry or "Neu", and the next Enter there takes what it
// shows.
TEST_F(ValueFields, NewtonFieldFollowsEveryChangeOfItsDistance)
{
    chooseFlag();
    form().Newton1Click();
    ASSERT_EQ(ui().Editfx3->text(), QStringLiteral("3,00"));
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* shown;
    };
    // The steps build on each other with the flag at -8: f = 4,5 gives 3,5, f = 4 gives 4 and f =
    // 3 gives 5. "Neu" brings back f = 5, hence 3 again.
    const std::vector<Step> steps = {
        {"f stepped down", [this] { click(&TForm1::SpinBrennweiteDownClick); }, "3,50"},
        {"f stepped down again", [this] { click(&TForm1::SpinBrennweiteDownClick); }, "4,00"},
        {"f entered", [this] { enter(&TForm1::EditBrennweiteKeyPress, ui().EditBrennweite, "3"); }, "5,00"},
        {"Neu", [this] { form().Neu1Click(); }, "3,00"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(ui().Editfx3->text(), QString::fromUtf8(step.shown)) << step.what;
        EXPECT_EQ(form().fieldText(ui().Editfx3), ui().Editfx3->text()) << step.what;
    }
    const float x = form().model.FahneX;
    enter(&TForm1::Editfx3KeyPress, ui().Editfx3, ui().Editfx3->text());
    EXPECT_EQ(form().model.FahneX, x) << "Enter on the shown distance keeps the flag";
}

// The gap between tip and focal point can close from either side, by a larger extent or a larger
// f. Both are refused, each with the text of the quantity that was clicked.
TEST_F(ValueFields, TriangleStopsItsTipHalfAUnitBeforeTheFocalPoint)
{
    chooseTriangle();
    change([](Model& m) {
        m.Brennweite = 5;
        m.DreieckDX = 9.5f;
    });
    std::vector<platform::Message> messages = click(&TForm1::SpinDXUpClick);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kTriangleMessage);
    EXPECT_EQ(form().model.DreieckDX, 9.5f);

    messages = click(&TForm1::SpinBrennweiteUpClick);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kLargerFocal);
    EXPECT_EQ(form().model.Brennweite, 5.0f);
}

// The text shown tells how an entry ended: a number beyond a limit gives the limit's own text,
// such as 0,5 or 100, while a refused one gives the previous value in the field's format, such as
// 5,00.
TEST_F(ValueFields, EnterWritesTheLimitTextOrThePreviousValueAndClearsTheFlags)
{
    struct EnterCase {
        const char* name;
        bool flag;
        KeyPress handler;
        platform::Edit* Ui::TForm1::*field;
        const char* typed;
        const char* shown;
    };
    // Extent -3 is stored as 3 and would put the flag's far end at -8 + 3 = -5, on the focal
    // point. Newton x = -4 puts the near end at 4 - 5 = -1 and the far end at -5, again on it.
    // Newton x = 200 means a distance of 205, which is held at 100 and shows 100 - 5 = 95,00.
    const EnterCase cases[] = {
        {"G 0", false, &TForm1::EditPYKeyPress, &Ui::TForm1::EditPY, "0", "0,5"},
        {"G 150", false, &TForm1::EditPYKeyPress, &Ui::TForm1::EditPY, "150", "100"},
        {"G -150", false, &TForm1::EditPYKeyPress, &Ui::TForm1::EditPY, "-150", "-100"},
        {"g 0,5", false, &TForm1::EditPXKeyPress, &Ui::TForm1::EditPX, "0,5", "1,0"},
        {"g 250", false, &TForm1::EditPXKeyPress, &Ui::TForm1::EditPX, "250", "100"},
        {"f 0", false, &TForm1::EditBrennweiteKeyPress, &Ui::TForm1::EditBrennweite, "0", "0,5"},
        {"aperture 0", false, &TForm1::EditBlendeXKeyPress, &Ui::TForm1::EditBlendeX, "0", "1,0"},
        {"width 150", false, &TForm1::EditBlendeYKeyPress, &Ui::TForm1::EditBlendeY, "150", "100"},
        {"flag f on the flag", true, &TForm1::EditBrennweiteKeyPress, &Ui::TForm1::EditBrennweite, "10", "5,00"},
        {"flag f 150", true, &TForm1::EditBrennweiteKeyPress, &Ui::TForm1::EditBrennweite, "150", "100"},
        {"flag g onto F", true, &TForm1::EditFXKeyPress, &Ui::TForm1::EditFX, "5", "8,00"},
        {"flag g 150", true, &TForm1::EditFXKeyPress, &Ui::TForm1::EditFX, "150", "100"},
        {"flag extent onto F", true, &TForm1::editFX1KeyPress, &Ui::TForm1::editFX1, "-3", "4,00"},
        {"flag height 0", true, &TForm1::EditFYKeyPress, &Ui::TForm1::EditFY, "0", "0,5"},
        {"Newton x onto F", true, &TForm1::Editfx3KeyPress, &Ui::TForm1::Editfx3, "-4", "3,00"},
        {"Newton x 200 clamped", true, &TForm1::Editfx3KeyPress, &Ui::TForm1::Editfx3, "200", "95,00"},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, because a refused entry shows the value from before: the
        // start value, not what an earlier case left.
        open();
        if (c.flag)
            chooseFlag();
        change([](Model& m) { m.Brennweite = 5; });
        enter(c.handler, ui().*c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ((ui().*c.field)->text(), QString::fromLatin1(c.shown));
        expectFlagsCleared();
    }
}

// An empty text counts as an invalid entry and not as 0, so no limit is applied and the arrow
// stays at -12.
TEST_F(ValueFields, EmptyFieldAnswersInvalidAndKeepsValueAndText)
{
    const std::vector<platform::Message> messages = enter(&TForm1::EditPXKeyPress, ui().EditPX, QString());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Ungültige Eingabe"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Problem"));
    EXPECT_EQ(form().model.PfeilX, -12.0f);
    expectFlagsCleared();
}

// Pasting passes by the check of single keys, so Enter has to judge the whole text. The distance
// takes no minus sign, no point and no exponent; a point becomes a comma only when it is typed.
TEST_F(ValueFields, PastedTextIsJudgedByTheFieldsKeysOnEnter)
{
    struct Paste {
        const char* text;
        float stored;
        bool invalid;
    };
    const Paste cases[] = {{"-5", -12, true}, {"3.5", -12, true}, {"1e1", -12, true}, {"7,5", -7.5f, false}};
    for (const Paste& c : cases) {
        SCOPED_TRACE(c.text);
        // Back to -12 each time, so that a refused text can be told from one that was stored.
        change([](Model& m) { m.PfeilX = -12; });
        platform::Edit* field = ui().EditPX;
        // paste inserts at the cursor and would otherwise add to the text already there.
        field->clear();
        QApplication::clipboard()->setText(QString::fromLatin1(c.text));
        field->paste();
        ASSERT_EQ(field->text(), QString::fromLatin1(c.text));
        testing_support::MessageRecorder messages;
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(form().model.PfeilX, c.stored);
        EXPECT_EQ(messages.messages().size(), c.invalid ? 1u : 0u);
    }
}

// Typing goes through the key filter: the x is dropped and the point becomes a comma, and "3," is
// read as 3. With f = 5 the object is inside the focal length: 1/b = 1/5 - 1/3 = -2/15, so b =
// -7,5 and the image is virtual.
TEST_F(ValueFields, TypingIntoTheObjectDistanceAndEnterShowsTheVirtualImage)
{
    platform::Edit* field = ui().EditPX;
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "x3.");
    EXPECT_EQ(field->text(), QStringLiteral("3,"));
    testing_support::MessageRecorder messages;
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(form().model.PfeilX, -3.0f);
    EXPECT_TRUE(form().model.BildVirtuell);
    EXPECT_EQ(ui().Labelb->text(), QStringLiteral("-7,50"));
}

// The other spin tests call the handlers directly; real clicks on the halves show that the buttons
// are connected to them.
TEST_F(ValueFields, SpinButtonClickReachesItsHandler)
{
    QTest::mouseClick(ui().SpinBrennweite->upButton(), Qt::LeftButton);
    EXPECT_EQ(form().model.Brennweite, 5.5f);
    QTest::mouseClick(ui().SpinBlendeY->downButton(), Qt::LeftButton);
    EXPECT_EQ(form().model.BlendeBreite, 5.5f);
    EXPECT_EQ(ui().EditBlendeY->text(), QStringLiteral("5,5"));
}

// Two rules stop the flag: the focal point on it raises the message, a far end right of -1 is
// refused silently. At f = 12,5 half a unit more of extent or distance puts the far end at -12,5,
// hence the message; from x = -2,5 with extent 1,5 a step would bring the far end from -1 to -0,5
// and is dropped without one.
TEST_F(ValueFields, FlagSpinsKeepTheFocalPointOffTheFlagAndItsFarEndLeftOfMinusOne)
{
    struct FlagSpin {
        const char* name;
        float f, x, dx;
        Click click;
        float x2, dx2; // the flag afterwards
        bool message;
    };
    // At f = 13 the far end may move to -12,5, since it still misses the focal point. Close to the
    // lens a step can end on 0 instead of crossing it: -0,4 gives 0, not 0,1.
    const FlagSpin cases[] = {
        {"extent grows onto F", 12.5f, -8, -4, &TForm1::SpinFX1UpClick, -8, -4, true},
        {"extent grows", 13, -8, -4, &TForm1::SpinFX1UpClick, -8, -4.5f, false},
        {"Newton distance grows onto F", 12.5f, -8, -4, &TForm1::SpinFX3UpClick, -8, -4, true},
        {"Newton distance past the far-end limit", 5, -2.5f, 1.5f, &TForm1::SpinFX3DownClick, -2.5f, 1.5f, false},
        {"Newton distance snaps at the lens", -5, -0.4f, -4, &TForm1::SpinFX3DownClick, 0, -4, false},
        {"Gauss distance at 100 stays", 5, -100, -4, &TForm1::SpinFXUpClick, -100, -4, false},
        {"Gauss distance skips the band at the lens", 10, -1.5f, -4, &TForm1::SpinFXDownClick, -1, -4, false},
        {"Gauss distance at 1 stays", 10, -1, -4, &TForm1::SpinFXDownClick, -1, -4, false},
        {"Gauss distance snaps to 0", -10, 0.5f, -4, &TForm1::SpinFXUpClick, 0, -4, false},
    };
    chooseFlag();
    for (const FlagSpin& c : cases) {
        SCOPED_TRACE(c.name);
        change([&c](Model& m) {
            m.Brennweite = c.f;
            m.FahneX = c.x;
            m.FahneDX = c.dx;
        });
        const std::vector<platform::Message> messages = click(c.click);
        EXPECT_EQ(form().model.FahneX, c.x2);
        EXPECT_EQ(form().model.FahneDX, c.dx2);
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages[0].text, kFlagMessage);
        }
    }
}
