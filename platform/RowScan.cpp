#include "platform/RowScan.h"

namespace platform {

namespace {

constexpr Color kRgbBits = 0xFFFFFF;
constexpr int kBlock = 16;

template <bool Same>
bool sought(QRgb pixel, Color color)
{
    return ((pixel & kRgbBits) == color) == Same;
}

// Counted in a fixed-length loop without an early exit, which the compiler turns into vector
// instructions.
template <bool Same>
bool anyInBlock(const QRgb* pixels, Color color)
{
    unsigned ofColor = 0;
    for (int k = 0; k < kBlock; ++k)
        ofColor += (pixels[k] & kRgbBits) == color;
    return Same ? ofColor > 0 : ofColor < kBlock;
}

template <bool Same>
int next(const QRgb* row, int x, int end, Color color)
{
    while (x + kBlock <= end && !anyInBlock<Same>(row + x, color))
        x += kBlock;
    while (x < end && !sought<Same>(row[x], color))
        ++x;
    return x;
}

template <bool Same>
int previous(const QRgb* row, int begin, int x, Color color)
{
    while (x - kBlock >= begin && !anyInBlock<Same>(row + x - kBlock, color))
        x -= kBlock;
    while (x > begin && !sought<Same>(row[x - 1], color))
        --x;
    return x - 1;
}

} // namespace

int nextInRow(const QRgb* row, int x, int end, Color color, bool same)
{
    color &= kRgbBits;
    return same ? next<true>(row, x, end, color) : next<false>(row, x, end, color);
}

int previousInRow(const QRgb* row, int begin, int x, Color color, bool same)
{
    color &= kRgbBits;
    return same ? previous<true>(row, begin, x, color) : previous<false>(row, begin, x, color);
}

} // namespace platform
