/*
 * Builds an eight-bit column mask for one image row by choosing a line pattern per brush style and
 * or-ing two patterns for the crossed styles.
 */
#include "platform/Hatch.h"

namespace platform {

namespace {

constexpr std::uint8_t kAllColumns = 0xFF;

std::uint8_t column(int x)
{
    return std::uint8_t(1u << (x & 7));
}

std::uint8_t horizontal(int y)
{
    return (y & 7) == 0 ? kAllColumns : 0;
}

std::uint8_t forwardDiagonal(int y) // "\": (x − y) mod 8 == 0
{
    return column(y);
}

// The `& 7` in column() brings the negative shift into 0 to 7: for y = 3, -3 & 7 is 5, and 3 + 5 =
// 8 lies on the line.
std::uint8_t backwardDiagonal(int y) // "/": (x + y) mod 8 == 0
{
    return column(-y);
}

} // namespace

std::uint8_t hatchColumns(BrushStyle style, int y)
{
    switch (style) {
    case BrushStyle::Solid: return kAllColumns;
    case BrushStyle::Clear: return 0;
    case BrushStyle::Horizontal: return horizontal(y);
    case BrushStyle::Vertical: return column(0);
    case BrushStyle::FDiagonal: return forwardDiagonal(y);
    case BrushStyle::BDiagonal: return backwardDiagonal(y);
    case BrushStyle::Cross: return horizontal(y) | column(0);
    case BrushStyle::DiagCross: return forwardDiagonal(y) | backwardDiagonal(y);
    }
    return 0;
}

} // namespace platform
