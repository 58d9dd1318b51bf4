#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace testing_support {

// The choices of a random run, all drawn from one seeded generator, so that a seed replays
// the same run.
class RandomChooser {
public:
    explicit RandomChooser(std::uint32_t seed);

    // True in `percent` of the cases.
    bool chance(int percent);
    // A whole number from low to high, both included.
    int uniform(int low, int high);
    double real(double low, double high);

    template <typename T>
    const T& pick(const std::vector<T>& items)
    {
        return items[size_t(uniform(0, int(items.size()) - 1))];
    }

private:
    std::mt19937 engine_;
};

} // namespace testing_support
