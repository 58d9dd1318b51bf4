#include "RandomUser.h"
#include "ThinLensWindow.h"

#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"

#include "platform/MenuItem.h"
#include "platform/Numbers.h"

#include <QMenu>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <sstream>

using thinlens::Model;

namespace {

// A whole number from the environment, or the fallback where it holds none.
long fromEnvironment(const char* name, long fallback)
{
    bool ok = false;
    const long value = qEnvironmentVariable(name).toLong(&ok);
    return ok ? value : fallback;
}

// The number Enter takes from the text, judged as the field's keys allow: only digits, the
// decimal comma and (where negative values are allowed) the minus sign, a finite number that
// fits a 4-byte float.
std::optional<double> acceptedNumber(const QString& text, bool signedKeys)
{
    const QString keys = signedKeys ? QStringLiteral(",-0123456789") : QStringLiteral(",0123456789");
    if (!std::all_of(text.begin(), text.end(), [&keys](QChar c) { return keys.contains(c); }))
        return std::nullopt;
    const std::optional<double> number = platform::textToFloat(text);
    if (!number || std::fabs(*number) > FLT_MAX)
        return std::nullopt;
    return number;
}

// The value the field's rules make of an accepted number; a flag's value may still be refused.
float ruledValue(EntryRule rule, double stored)
{
    float value = float(stored);
    if (rule == EntryRule::Signed && std::fabs(value) < 0.5f)
        value = 0.5f;
    if (rule == EntryRule::Distance && std::fabs(value) < 1)
        value = -1;
    if (rule == EntryRule::Width)
        value = std::fabs(value);
    return std::clamp(value, -100.0f, 100.0f);
}

bool focalPointOnFlag(const Model& m)
{
    const float farEnd = m.FahneX + m.FahneDX;
    const float F = -m.Brennweite;
    return F >= std::min(m.FahneX, farEnd) && F <= std::max(m.FahneX, farEnd);
}

bool farEndTooClose(const Model& m)
{
    return m.FahneX + m.FahneDX > -1;
}

bool hasMessage(const std::vector<platform::Message>& messages, const QString& text)
{
    return std::any_of(messages.begin(), messages.end(),
                       [&text](const platform::Message& m) { return m.text == text; });
}

// Every 4- and 8-byte number of the model, by name.
std::vector<std::pair<std::string, double>> numbersOf(const Model& m)
{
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

void expectWithin(const char* name, double value, double low, double high)
{
    EXPECT_TRUE(value >= low && value <= high) << name << " = " << value << " lies outside " << low << " … " << high;
}

class RandomActions : public ThinLensWindow {
protected:
    // Plays `count` random actions from `seed` on a fresh window and checks after each.
    void play(const char* screen, std::uint32_t seed, long count);

private:
    static std::string replayNote(std::uint32_t seed, const char* screen, long index, const PlayedAction& action,
                                  const std::deque<std::string>& recent);
    // Everything the program guarantees after any action.
    void expectConsistentAfter(const PlayedAction& action, const Model& before,
                               const std::vector<platform::Message>& messages);
    void expectFiniteModel();
    void expectValuesWithinBounds();
    void expectSwitchesAgree();
    void expectFieldsShowTheModel();
    void expectEntryTaken(const PlayedAction& action, const Model& before,
                          const std::vector<platform::Message>& messages);
    void expectFlagRulesKept(const PlayedAction& action, const Model& before);
    void expectKnownMessages(const PlayedAction& action, const std::vector<platform::Message>& messages);
    void rememberRefusedText(const PlayedAction& action);

    const std::vector<ValueField>* fields_ = nullptr;
    // The text of a refused entry stays in its field until something writes the field.
    std::map<const ValueField*, QString> refusedTexts_;
};

void RandomActions::play(const char* screen, std::uint32_t seed, long count)
{
    open(screen);
    testing_support::MessageRecorder messages;
    RandomUser user(form(), seed);
    fields_ = &user.fields();
    testing_support::ModalAnswer answer([&user](QDialog& dialog) { return user.answer(dialog); });
    std::deque<std::string> recent;
    for (long i = 0; i < count && !HasFailure(); ++i) {
        const Model before = form().model;
        messages.clear();
        const PlayedAction action = user.play();
        SCOPED_TRACE(replayNote(seed, screen, i, action, recent));
        EXPECT_LT(action.slowestEventMs, 1000) << "milliseconds for one user event";
        expectConsistentAfter(action, before, messages.messages());
        if (action.maximised)
            expectSameBenchAsAFreshWindow(action.description);
        recent.push_back(action.description);
        if (recent.size() > 8)
            recent.pop_front();
    }
}

// What a failure prints, so that the run can be replayed to the action and the actions before
// it can be read.
std::string RandomActions::replayNote(std::uint32_t seed, const char* screen, long index, const PlayedAction& action,
                                      const std::deque<std::string>& recent)
{
    std::ostringstream note;
    note << "LUMARIN_RANDOM_SEED=" << seed << " on \"" << screen << "\", action " << index << ": "
         << action.description << "\n  the actions before it, latest last:";
    for (const std::string& earlier : recent)
        note << "\n  " << earlier;
    return note.str();
}

void RandomActions::expectConsistentAfter(const PlayedAction& action, const Model& before,
                                          const std::vector<platform::Message>& messages)
{
    expectFiniteModel();
    expectValuesWithinBounds();
    expectSwitchesAgree();
    if (action.entered)
        expectEntryTaken(action, before, messages);
    expectFlagRulesKept(action, before);
    expectKnownMessages(action, messages);
    rememberRefusedText(action);
    expectFieldsShowTheModel();
    expectFullEraseLeavesWhite(action.description);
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
    EXPECT_GE(std::fabs(m.BlendeX), 1.0f) << "aperture at " << m.BlendeX;
    expectWithin("BlendeBreite", m.BlendeBreite, 0, 100);
    expectWithin("XStauchung", m.XStauchung, 1, 8);
    expectWithin("ScrollOffset", m.ScrollOffset, -200, 200);
    EXPECT_EQ(m.ScrollOffset, -form().ui.ScrollBar1->value());
    expectWithin("Strahldicke", m.Strahldicke, 0, 15);
    expectWithin("StrahldickeWahl", m.StrahldickeWahl, 0, 15);
    EXPECT_EQ(form().DOptionen->ui.LabelStrDicke->text(), QString::number(m.StrahldickeWahl));
    expectWithin("PupillenFall", m.PupillenFall, 0, 5);
    EXPECT_FALSE(m.EditAtMin || m.EditAtLimit1 || m.EditAtLimit2 || m.EditRefused) << "an entry flag left raised";
}

// What the program guarantees of its switches, their menu marks and their panels.
void RandomActions::expectSwitchesAgree()
{
    const Model& m = form().model;
    const Ui::TForm1& ui = form().ui;
    EXPECT_NE(m.ObjPfeil, m.ObjFahne);
    EXPECT_FALSE(m.ObjDreieck);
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
    EXPECT_FALSE(m.BemassungGauss && m.BemassungNewton);
    EXPECT_EQ(isChecked(ui.Pfeile1->menuAction()), m.BemassungGauss || m.BemassungNewton);
    EXPECT_TRUE(!isChecked(ui.ChrAb1) || !m.LichtEinfarbig) << "chromatic preset checked in monochrome light";
    const QList<QAction*> zoom = ui.Zoom1->actions();
    for (int i = 0; i < int(zoom.size()); ++i)
        EXPECT_EQ(isChecked(zoom[i]), i + 1 == m.XStauchung) << "compression item " << i;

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
    const ValueField& field = *action.field;
    const EntryRule rule = field.rule(before);
    const float old = before.*field.value;
    const float now = form().model.*field.value;
    const std::optional<double> number = acceptedNumber(action.typed, field.signedKeys);
    EXPECT_EQ(hasMessage(messages, QStringLiteral("Ungültige Eingabe")), !number);
    if (!number) {
        const float kept = rule == EntryRule::Signed && std::fabs(old) < 0.5f ? 0.5f : old;
        EXPECT_EQ(now, std::clamp(kept, -100.0f, 100.0f)) << "refused entry";
        return;
    }
    const float ruled = ruledValue(rule, field.stored(before, *number));
    if (rule != EntryRule::Flag || now == ruled) {
        EXPECT_EQ(now, ruled) << "entry taken by the field's rules";
        return;
    }
    EXPECT_EQ(now, old) << "a flag value neither taken (" << ruled << ") nor kept";
    Model tried = form().model;
    tried.*field.value = ruled;
    const bool focalLength = field.value == &Model::Brennweite;
    EXPECT_TRUE(focalPointOnFlag(tried) || (!focalLength && farEndTooClose(tried)))
        << "refused " << ruled << ", which keeps the flag's rules";
}

// A flag value that its own field changed keeps the front focal point off the flag ("Neu" may
// bring f = 5 onto it, which the image then shows at infinity).
void RandomActions::expectFlagRulesKept(const PlayedAction& action, const Model& before)
{
    const Model& m = form().model;
    const ValueField* field = action.field;
    if (!field || field->rule(before) != EntryRule::Flag || m.*field->value == before.*field->value)
        return;
    EXPECT_FALSE(focalPointOnFlag(m)) << "f " << m.Brennweite << " on the flag " << m.FahneX << " + " << m.FahneDX;
}

void RandomActions::expectKnownMessages(const PlayedAction& action, const std::vector<platform::Message>& messages)
{
    for (const platform::Message& m : messages) {
        const bool invalid = m.caption == QStringLiteral("Problem") && m.text == QStringLiteral("Ungültige Eingabe");
        const bool refusal = m.caption == QStringLiteral("Achtung!")
                             && m.text.startsWith(QStringLiteral("Es ist nicht möglich "));
        EXPECT_TRUE(refusal || (invalid && action.entered)) << "message " << m.caption.toStdString() << ": "
                                                             << m.text.toStdString();
    }
}

void RandomActions::rememberRefusedText(const PlayedAction& action)
{
    for (const ValueField& field : *fields_)
        if (refusedTexts_.count(&field) && field.edit->text() != refusedTexts_[&field])
            refusedTexts_.erase(&field);
    if (action.entered && !acceptedNumber(action.typed, action.field->signedKeys)
        && action.field->edit->text() == action.typed)
        refusedTexts_[action.field] = action.typed;
}

// Every visible field shows its value, up to the rounding of its format.
void RandomActions::expectFieldsShowTheModel()
{
    for (const ValueField& field : *fields_) {
        if (!field.edit->isVisible() || refusedTexts_.count(&field))
            continue;
        const QString text = field.edit->text();
        const std::optional<double> shown = platform::textToFloat(text);
        ASSERT_TRUE(shown.has_value()) << field.name << " shows \"" << text.toStdString() << '"';
        EXPECT_NEAR(*shown, field.shown(form().model), 0.5 * std::pow(10.0, -field.decimals) + 1e-4)
            << field.name << " shows \"" << text.toStdString() << '"';
    }
}

// LUMARIN_RANDOM_ACTIONS, LUMARIN_RANDOM_SEED and LUMARIN_RANDOM_SCREEN (a name of screens.json)
// choose another run.
TEST_F(RandomActions, EveryActionKeepsModelFieldsAndBenchConsistent)
{
    const auto seed = std::uint32_t(fromEnvironment("LUMARIN_RANDOM_SEED", 1996));
    const QByteArray screen = qgetenv("LUMARIN_RANDOM_SCREEN");
    play(screen.isEmpty() ? "design" : screen.constData(), seed, fromEnvironment("LUMARIN_RANDOM_ACTIONS", 3000));
}

} // namespace
