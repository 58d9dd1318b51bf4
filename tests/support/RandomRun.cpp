/*
 * Takes the settings of a random run from the environment, plays it action by action and turns a
 * failure into a note from which it can be replayed. playRandomRun gets an action from the user,
 * checks its time, hands it to the caller's check and only then files it among the recent ones.
 * The other functions are checks for the caller to use on messages, ranges and numbers that must
 * be finite.
 */
#include "RandomRun.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <sstream>

namespace testing_support {

namespace {

// How many of the actions before a failing one its note shows.
constexpr std::size_t kRecentActions = 8;

// A whole number from the environment, or the fallback where it holds none.
long fromEnvironment(const char* name, long fallback)
{
    // ok ends up false for an unset variable, an empty one and a text such as 12x, so each of
    // these gives the fallback.
    bool ok = false;
    const long value = qEnvironmentVariable(name).toLong(&ok);
    return ok ? value : fallback;
}

// What a failure prints, so that the run can be replayed to the action and the actions before
// it can be read.
std::string replayNote(const RandomRun& run, long index, const PlayedAction& action,
                       const std::deque<std::string>& recent)
{
    std::ostringstream note;
    note << "LUMARIN_RANDOM_SEED=" << run.seed << " LUMARIN_RANDOM_SCREEN=" << run.screen << ", action " << index
         << ": " << action.description << "\n  the actions before it, latest last:";
    for (const std::string& earlier : recent)
        note << "\n  " << earlier;
    return note.str();
}

} // namespace

RandomRun randomRunFromEnvironment()
{
    RandomRun run;
    run.seed = std::uint32_t(fromEnvironment("LUMARIN_RANDOM_SEED", run.seed));
    run.actions = fromEnvironment("LUMARIN_RANDOM_ACTIONS", run.actions);
    const QByteArray screen = qgetenv("LUMARIN_RANDOM_SCREEN");
    if (!screen.isEmpty())
        run.screen = screen.toStdString();
    return run;
}

void playRandomRun(const RandomRun& run, RandomUser& user, const std::function<void(const PlayedAction&)>& check)
{
    std::deque<std::string> recent;
    // HasFailure covers the whole test so far, so a failure before the run means that no action is
    // played.
    for (long i = 0; i < run.actions && !::testing::Test::HasFailure(); ++i) {
        const PlayedAction action = user.play();
        // The trace lasts to the end of the loop body, so failures inside check carry the note
        // too. The action itself is not yet in recent and appears only in the first line.
        SCOPED_TRACE(replayNote(run, i, action, recent));
        EXPECT_LT(action.slowestEventMs, 1000) << "milliseconds for one user event";
        check(action);
        recent.push_back(action.description);
        if (recent.size() > kRecentActions)
            recent.pop_front();
    }
}

void expectOnlyEntryErrorBoxes(const PlayedAction& action, const std::vector<platform::Message>& messages,
                               const QString& caption)
{
    // After Enter with abc the one text accepted is 'abc' ist kein gültiger Gleitkommawert.; after
    // an action without Enter every message fails.
    const QString notANumber = QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(action.typed);
    for (const platform::Message& m : messages) {
        const bool error = action.entered && m.kind == platform::Message::Kind::ApplicationError
                           && m.caption == caption && m.text == notANumber;
        EXPECT_TRUE(error) << "message " << m.caption.toStdString() << ": " << m.text.toStdString();
    }
}

void expectWithin(const std::string& name, double value, double low, double high)
{
    EXPECT_TRUE(value >= low && value <= high) << name << " = " << value << " lies outside " << low << " … " << high;
}

void FiniteNumbers::add(const std::string& name, double value)
{
    numbers_.emplace_back(name, value);
}

void FiniteNumbers::add(std::initializer_list<std::pair<const char*, double>> named)
{
    // Each name is copied into a string here, so the list need not outlive the call.
    numbers_.insert(numbers_.end(), named.begin(), named.end());
}

void FiniteNumbers::addPoint(const std::string& name, double x, double y)
{
    add(name + ".x", x);
    add(name + ".y", y);
}

void FiniteNumbers::expectFinite() const
{
    for (const auto& [name, value] : numbers_)
        EXPECT_TRUE(std::isfinite(value)) << name << " = " << value;
}

} // namespace testing_support
