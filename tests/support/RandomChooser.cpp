/*
 * Draws every value from one engine whose state moves on with each draw, so adding or reordering
 * calls changes what a seed replays.
 */
#include "RandomChooser.h"

namespace testing_support {

RandomChooser::RandomChooser(std::uint32_t seed)
    : engine_(seed)
{
}

bool RandomChooser::chance(int percent)
{
    return uniform(1, 100) <= percent;
}

int RandomChooser::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

double RandomChooser::real(double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(engine_);
}

} // namespace testing_support
