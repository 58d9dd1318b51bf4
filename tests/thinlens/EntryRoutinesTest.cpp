/*
 * Drives the routines behind the number fields through a single dispatcher and checks what they
 * store, which flags they raise and which message they show. Each routine works on references into
 * the form's model and takes its key from EditKey, so a test sets the scene and the key first,
 * calls the routine, then reads the model. One test runs a table of texts with Enter, another
 * checks the bench around a message, and the last sends other keys and expects nothing but the
 * filtered key to change.
 */
#include "ThinLensWindow.h"

#include "support/MessageRecorder.h"
#include "thinlens/UHilfen.h"

#include <QString>

#include <array>
#include <string>

using thinlens::Model;
using thinlens::TForm1;

namespace {

enum class Routine { Signed, Distance, Width, ObjectX, NewtonX, Extent, Brennweite };

// The entry flags, as one set.
enum Flag { kMin = 1, kLimit1 = 2, kLimit2 = 4, kRefused = 8 };

// Packs the four booleans into one number, so a single comparison proves both that the expected
// flags are set and that the others are not.
int flagsOf(const Model& m)
{
    return (m.EditAtMin ? kMin : 0) | (m.EditAtLimit1 ? kLimit1 : 0) | (m.EditAtLimit2 ? kLimit2 : 0)
        | (m.EditRefused ? kRefused : 0);
}

// Runs the routine on the model's variables with the flag as object; returns the variable it
// stores. Signed stores the flag's height, Distance the aperture position, Width its width.
float& enter(TForm1& form, Routine routine, const QString& text)
{
    Model& m = form.model;
    switch (routine) {
    // The magnitude is kept between 0.5 and 100 and the sign survives at the upper limit: -250
    // becomes -100. Below the minimum the result is positive, so -0,3 becomes 0.5.
    case Routine::Signed:
        thinlens::EditEnterSigned(form, m.FahneY, text);
        return m.FahneY;
    // The last argument selects the variant. With 1 the typed distance is stored negative and is
    // at least 1 in size, so 0,5 gives -1; with 2 the value stays positive and may be 0.
    case Routine::Distance:
        thinlens::EditEnterDistance(form, m.BlendeX, text, 1);
        return m.BlendeX;
    case Routine::Width:
        thinlens::EditEnterDistance(form, m.BlendeBreite, text, 2);
        return m.BlendeBreite;
    // The field takes the distance without a sign and stores it negative, so 9 gives -9. The
    // stretch is passed along because moving the near end also moves the far end, which may then
    // meet the focal point or the lens.
    case Routine::ObjectX:
        thinlens::EditEnterObjectX(form, m.FahneX, m.FahneDX, text);
        return m.FahneX;
    // The text counts from the focal point, and the stored position is -f minus the text: with f =
    // 5, 3 gives -8 and -2 gives -3.
    case Routine::NewtonX:
        thinlens::EditEnterNewtonX(form, m.FahneX, m.FahneDX, text);
        return m.FahneX;
    // The sign is turned round on storing: 5 gives a stretch of -5, and -2 gives 2, which puts the
    // far end at -8 + 2 = -6.
    case Routine::Extent:
        thinlens::EditEnterExtent(form, m.FahneDX, m.FahneX, text);
        return m.FahneDX;
    // Here the focal point moves while the flag stays. With the flag from -8 to -12, a focal
    // length of 10 falls inside it and 12 on its far end; both are refused.
    case Routine::Brennweite:
        thinlens::EditEnterBrennweite(form, m.Brennweite, m.FahneDX, m.FahneX, text);
        return m.Brennweite;
    }
    // Reached by none of the enumerators; it gives the function a return value after the switch.
    return m.FahneY;
}

void clearFlags(Model& m)
{
    m.EditAtMin = m.EditAtLimit1 = m.EditAtLimit2 = m.EditRefused = false;
}

class EntryRoutines : public ThinLensWindow {
protected:
    void SetUp() override
    {
        // The window has to be open before the flag can be chosen as its object.
        open();
        chooseFlag();
    }

    // The scene of a case: focal length, the flag's stretch, the height, aperture and width.
    struct Scene {
        float f = 5;
        float x = -8;
        float dx = -4;
        float height = 3;
        float blendeX = -7;
        float breite = 6;
    };

    void set(const Scene& s)
    {
        // Writes the complete scene, so a value stored by the previous case can't leak into the
        // next one.
        change([&s](Model& m) {
            m.Brennweite = s.f;
            m.FahneX = s.x;
            m.FahneDX = s.dx;
            m.FahneY = s.height;
            m.BlendeX = s.blendeX;
            m.BlendeBreite = s.breite;
        });
    }

    float& pressEnter(Routine routine, const QString& text)
    {
        // 13 is the Enter key, the one key on which the routines take over the text. The returned
        // reference points into the model and shows the value after the call.
        form().model.EditKey = 13;
        return enter(form(), routine, text);
    }
};

const QString kInvalid = QStringLiteral("Ungültige Eingabe");
const QString kObject = QStringLiteral(
    "Es ist nicht möglich den Gegenstand weiter zu vergrößern. Das Bild würde sonst unendlich große Ausmaße annehmen!");
const QString kFocal = QStringLiteral(
    "Es ist nicht möglich die Brennweite weiter zu vergrößern. Das Bild würde sonst unendlich große Ausmaße annehmen!");

struct EnterCase {
    Routine routine;
    const char* text;
    float stored;
    // Compared as a whole set; 0 means that no flag may be raised. Landing exactly on a limit,
    // such as 0,5 or 100, raises none.
    int flags;
    QString message; // empty: none
    // With these defaults the focal point is at -5 and the flag reaches from -8 to -12, so it lies
    // completely beyond the focal point.
    float f = 5;
    float x = -8;
    float dx = -4;
    float start = 3; // the height, aperture position or width before Enter (Signed, Distance, Width)
};

} // namespace

TEST_F(EntryRoutines, EnterStoresClampsRefusesAndReports)
{
    // The text stands for 1e39, above the largest float of about 3.4e38. It consists of digits
    // alone, so it is the conversion that has to reject it.
    const std::string tooLargeForAFloat = "1" + std::string(39, '0');
    // A refused entry keeps the old value. The message appears if the flag would touch or span the
    // focal point; if it would merely reach or cross the lens, the refusal is silent. Limits are
    // applied before this test, and a refusal then reports no limit: with f = 100, 150 is cut to
    // -100, meets the focal point and yields kRefused alone.
    const EnterCase cases[] = {
        {Routine::Signed, "7,25", 7.25f, 0, {}},
        {Routine::Signed, "0", 0.5f, kMin, {}},
        {Routine::Signed, "-0,3", 0.5f, kMin, {}},
        {Routine::Signed, "0,5", 0.5f, 0, {}},
        {Routine::Signed, "100", 100, 0, {}},
        {Routine::Signed, "100,5", 100, kLimit1, {}},
        {Routine::Signed, "-250", -100, kLimit2, {}},
        {Routine::Signed, "5,", 5, 0, {}},
        {Routine::Signed, "", 3, 0, kInvalid},
        {Routine::Signed, "-", 3, 0, kInvalid},
        {Routine::Signed, ",", 3, 0, kInvalid},
        {Routine::Signed, "1,2,3", 3, 0, kInvalid},
        {Routine::Signed, "abc", 3, 0, kInvalid},
        {Routine::Signed, "1e3", 3, 0, kInvalid},
        {Routine::Signed, "2.5", 3, 0, kInvalid},
        {Routine::Signed, " 4", 3, 0, kInvalid},
        {Routine::Signed, tooLargeForAFloat.c_str(), 3, 0, kInvalid},
        // A kept value below the minimum magnitude is still raised after the message.
        {Routine::Signed, "", 0.5f, kMin, kInvalid, 5, -8, -4, 0.2f},
        {Routine::Distance, "12", -12, 0, {}, 5, -8, -4, -7},
        {Routine::Distance, "0,5", -1, kMin, {}, 5, -8, -4, -7},
        {Routine::Distance, "1", -1, 0, {}, 5, -8, -4, -7},
        {Routine::Distance, "250", -100, kLimit1, {}, 5, -8, -4, -7},
        {Routine::Distance, "-5", -7, 0, kInvalid, 5, -8, -4, -7},
        {Routine::Width, "3", 3, 0, {}, 5, -8, -4, 6},
        {Routine::Width, "0", 0, 0, {}, 5, -8, -4, 6},
        {Routine::Width, "150", 100, kLimit2, {}, 5, -8, -4, 6},
        {Routine::ObjectX, "9", -9, 0, {}},
        {Routine::ObjectX, "5", -8, kRefused, kObject},
        {Routine::ObjectX, "150", -100, kLimit1, {}},
        {Routine::ObjectX, "-5", -8, 0, kInvalid},
        {Routine::ObjectX, "2", -8, kRefused, {}, 5, -8, 2},
        {Routine::ObjectX, "3", -3, 0, {}, 5, -8, 2},
        // Clamped to -100 the flag would reach the focal point at -100: tested as stored.
        {Routine::ObjectX, "150", -8, kRefused, kObject, 100},
        {Routine::NewtonX, "3", -8, 0, {}},
        {Routine::NewtonX, "-2", -3, 0, {}, 5, -8, -1},
        {Routine::NewtonX, "-4", -8, kRefused, kObject},
        {Routine::NewtonX, "200", -100, kLimit2, {}},
        {Routine::NewtonX, "-200", -8, kRefused, {}},
        {Routine::NewtonX, "", -8, 0, kInvalid},
        {Routine::Extent, "5", -5, 0, {}},
        {Routine::Extent, "-2", 2, 0, {}},
        {Routine::Extent, "-3", -4, kRefused, kObject},
        {Routine::Extent, "-8", -4, kRefused, kObject},
        {Routine::Extent, "-10", -4, kRefused, {}, -5},
        {Routine::Extent, "150", -100, kLimit1, {}},
        {Routine::Brennweite, "10", 5, kRefused, kFocal, 5, -8, -4},
        {Routine::Brennweite, "12", 5, kRefused, kFocal, 5, -8, -4},
        {Routine::Brennweite, "0", 0, 0, {}},
        {Routine::Brennweite, "0,2", 0.2f, 0, {}},
        {Routine::Brennweite, "150", 100, kLimit1, {}},
        {Routine::Brennweite, "-250", -100, kLimit2, {}},
        {Routine::Brennweite, "150", 5, kRefused, kFocal, 5, -98, -4},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "routine " << int(c.routine) << ", text \"" << c.text << "\"");
        Scene scene;
        scene.f = c.f;
        scene.x = c.x;
        scene.dx = c.dx;
        // One start value serves all three variables, since each routine that uses it stores just
        // one of them.
        scene.height = scene.blendeX = scene.breite = c.start;
        set(scene);
        testing_support::MessageRecorder messages;
        const float& stored = pressEnter(c.routine, QString::fromStdString(c.text));
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(flagsOf(form().model), c.flags);
        // Enter is left in EditKey, unlike a rejected key, which becomes 0.
        EXPECT_EQ(form().model.EditKey, 13);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.messages().empty());
        } else {
            // An assertion, because front() on an empty list would be undefined.
            ASSERT_FALSE(messages.messages().empty());
            EXPECT_EQ(messages.messages().front().text, c.message);
            EXPECT_EQ(messages.messages().front().caption,
                      c.message == kInvalid ? QStringLiteral("Problem") : QStringLiteral("Achtung!"));
            EXPECT_EQ(messages.messages().front().icon, platform::MessageIcon::Stop);
        }
        // The next case must start without flags, or it would be compared with leftovers of this
        // one.
        clearFlags(form().model);
    }
}

TEST_F(EntryRoutines, EnterShowsTheMessageWhileTheBenchIsErasedAndRedrawsAfterIt)
{
    bool erasedWhileShown = false;
    // The hook runs while the message is up, the one moment at which the erased bench can be
    // observed. The pixel lies in the lens's column, 30 pixels below the middle.
    const platform::MessageHook previous = platform::setMessageHook([this, &erasedWhileShown](const platform::Message&) {
        erasedWhileShown = bench().pixel(form().Linse->LinsePix, bench().height() / 2 + 30) == qRgb(255, 255, 255);
    });
    const QRgb lensBefore = bench().pixel(form().Linse->LinsePix, bench().height() / 2 + 30);
    // An empty text is invalid, so the message appears but the height is kept, and the redrawn
    // pixel has to equal the earlier one.
    pressEnter(Routine::Signed, QString());
    // The hook captures a local variable by reference, so the previous one is restored before the
    // function ends.
    platform::setMessageHook(previous);
    EXPECT_TRUE(erasedWhileShown);
    EXPECT_EQ(bench().pixel(form().Linse->LinsePix, bench().height() / 2 + 30), lensBefore);
    // Without this a pixel that was white from the start would satisfy both checks above.
    EXPECT_NE(lensBefore, qRgb(255, 255, 255));
}

TEST_F(EntryRoutines, KeysAreFilteredPerFieldAndOnlyEnterTakesTheText)
{
    struct KeyCase {
        char typed;
        char signedField;   // EditEnterSigned, NewtonX, Extent, Brennweite
        char unsignedField; // EditEnterDistance, ObjectX
    };
    // A point is turned into the decimal comma, the minus passes just in the signed fields, and
    // backspace (8) passes everywhere. Letters, the blank, Escape (27) and Tab (9) become 0.
    const KeyCase keys[] = {
        {'7', '7', '7'}, {',', ',', ','}, {'.', ',', ','}, {'-', '-', 0}, {'a', 0, 0},
        {' ', 0, 0},     {'e', 0, 0},     {8, 8, 8},       {27, 0, 0},   {9, 0, 0},
    };
    const Routine routines[] = {Routine::Signed,  Routine::Distance, Routine::Width,     Routine::ObjectX,
                                Routine::NewtonX, Routine::Extent,   Routine::Brennweite};
    // Recording starts once before the loops, so the check at the end covers every routine and key
    // together.
    recordBench();
    for (const Routine routine : routines) {
        const bool isUnsigned = routine == Routine::Distance || routine == Routine::Width || routine == Routine::ObjectX;
        for (const KeyCase& k : keys) {
            SCOPED_TRACE(testing::Message() << "routine " << int(routine) << ", key " << int(k.typed));
            testing_support::MessageRecorder messages;
            const Model& m = form().model;
            const std::array<float, 6> before = {m.Brennweite, m.FahneX, m.FahneDX, m.FahneY, m.BlendeX, m.BlendeBreite};
            form().model.EditKey = k.typed;
            // The text 1 is valid and differs from the stored values, so a routine that took it
            // without Enter would show up as a changed model, a flag or a message.
            enter(form(), routine, QStringLiteral("1"));
            EXPECT_EQ(m.EditKey, isUnsigned ? k.unsignedField : k.signedField);
            EXPECT_EQ((std::array<float, 6>{m.Brennweite, m.FahneX, m.FahneDX, m.FahneY, m.BlendeX, m.BlendeBreite}), before);
            EXPECT_EQ(flagsOf(form().model), 0);
            EXPECT_TRUE(messages.messages().empty());
        }
    }
    EXPECT_TRUE(recorded().empty()) << "a key other than Enter erased or drew";
}
