#include "platform/RowScan.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace platform {

namespace {

constexpr Color kRgbBits = 0xFFFFFF;

// Four pixels compared at once, in the compiler's vector types (SSE2 on x86-64, NEON on ARM).
using Lanes = std::uint32_t __attribute__((vector_size(16)));
constexpr int kLanes = sizeof(Lanes) / sizeof(QRgb);
// Pixels passed at once while none of them is sought: eight vectors' worth.
constexpr int kVectors = 8;
constexpr int kBlock = kLanes * kVectors;

template <bool Same>
bool sought(QRgb pixel, Color color)
{
    return ((pixel & kRgbBits) == color) == Same;
}

// All lanes set where a pixel from `pixels` on is (or is not) of the colour.
template <bool Same>
Lanes soughtLanes(const QRgb* pixels, Lanes rgb, Lanes color)
{
    Lanes four;
    std::memcpy(&four, pixels, sizeof four);
    if constexpr (Same)
        return Lanes((four & rgb) == color);
    else
        return Lanes((four & rgb) != color);
}

bool anyLane(Lanes lanes)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Whether any of the kLanes * sizeof...(K) pixels from `pixels` on is sought; written out
// without a loop, so that the comparisons run one after another, and inlined into the search.
template <bool Same, std::size_t... K>
[[gnu::always_inline]] inline bool anyIn(const QRgb* pixels, Lanes rgb, Lanes color, std::index_sequence<K...>)
{
    return anyLane((soughtLanes<Same>(pixels + K * kLanes, rgb, color) | ...));
}

// Searches by blocks, then by vectors, then pixel by pixel.
template <bool Same>
int next(const QRgb* row, int x, int end, Color color)
{
    const Lanes rgb = Lanes{} + kRgbBits;
    const Lanes colors = Lanes{} + color;
    while (x + kBlock <= end && !anyIn<Same>(row + x, rgb, colors, std::make_index_sequence<kVectors>()))
        x += kBlock;
    while (x + kLanes <= end && !anyIn<Same>(row + x, rgb, colors, std::make_index_sequence<1>()))
        x += kLanes;
    while (x < end && !sought<Same>(row[x], color))
        ++x;
    return x;
}

template <bool Same>
int previous(const QRgb* row, int begin, int x, Color color)
{
    const Lanes rgb = Lanes{} + kRgbBits;
    const Lanes colors = Lanes{} + color;
    while (x - kBlock >= begin && !anyIn<Same>(row + x - kBlock, rgb, colors, std::make_index_sequence<kVectors>()))
        x -= kBlock;
    while (x - kLanes >= begin && !anyIn<Same>(row + x - kLanes, rgb, colors, std::make_index_sequence<1>()))
        x -= kLanes;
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
