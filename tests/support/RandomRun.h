#pragma once

#include "support/RandomUser.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Which run to play: CI plays 3000 actions from the seed 1996 on the design screen;
// LUMARIN_RANDOM_ACTIONS, LUMARIN_RANDOM_SEED and LUMARIN_RANDOM_SCREEN (a name of
// screens.json) choose another.
struct RandomRun {
    std::uint32_t seed = 1996;
    std::string screen = "design";
    long actions = 3000;
};
RandomRun randomRunFromEnvironment();

// Plays the run's actions one by one and checks each: no user event of it took a second or
// more, and `check` holds. It stops at the first failure, which names the seed, the screen and
// the action, with the actions before it.
void playRandomRun(const RandomRun& run, RandomUser& user, const std::function<void(const PlayedAction&)>& check);

// The program shows no message of its own: each message is the application's error box, under
// `caption`, that an Enter of a text that is no number shows.
void expectOnlyEntryErrorBoxes(const PlayedAction& action, const std::vector<platform::Message>& messages,
                               const QString& caption);

// The value lies within low … high; a NaN lies nowhere.
void expectWithin(const std::string& name, double value, double low, double high);

// Numbers of a model gathered by name, each of which must be finite.
class FiniteNumbers {
public:
    void add(const std::string& name, double value);
    // Several numbers at once, each with its name.
    void add(std::initializer_list<std::pair<const char*, double>> named);
    // A point's x and y, as "name.x" and "name.y".
    void addPoint(const std::string& name, double x, double y);
    // A ray kept as its point and the angle w of its line, as "name.x", "name.y" and "name.w".
    template <class Ray>
    void addRay(const std::string& name, const Ray& ray)
    {
        addPoint(name, ray.x, ray.y);
        add(name + ".w", ray.w);
    }
    // Each number that is not finite fails, by its name.
    void expectFinite() const;

private:
    std::vector<std::pair<std::string, double>> numbers_;
};

} // namespace testing_support
