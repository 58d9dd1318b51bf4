/*
 * Turns pixel (3, 7) into " at 3,7" for failure messages.
 */
#include "BenchWindow.h"

namespace testing_support {

std::string placeOf(const std::optional<QPoint>& pixel)
{
    return pixel ? " at " + std::to_string(pixel->x()) + "," + std::to_string(pixel->y()) : std::string();
}

} // namespace testing_support
