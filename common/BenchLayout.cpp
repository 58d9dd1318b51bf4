#include "common/BenchLayout.h"

#include "platform/Pixels.h"

namespace common {

namespace {

int roundedQuotient(int product, double divisor)
{
    return int(platform::roundHalfEven(product / divisor));
}

} // namespace

BenchLayout benchLayout(int clientHeight, int windowWidth)
{
    const int ch = clientHeight;
    BenchLayout layout;
    layout.bench = QRect(0, roundedQuotient(ch * 7, 30) - 9, windowWidth, roundedQuotient(ch * 10, 15));
    layout.strip = QRect(0, roundedQuotient(ch * 27, 30) - 9, windowWidth, roundedQuotient(ch, 10) + 9);
    return layout;
}

} // namespace common
