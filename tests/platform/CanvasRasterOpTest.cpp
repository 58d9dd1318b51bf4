/*
 * Checks the pixel arithmetic beneath the canvas without drawing on one: mixColor for a single
 * pixel, mixRow for a run in a row, and hatchColumns for the pattern of a brush. The table of
 * modes gives the expected result for the first two, so the row test holds mixRow to the same
 * rules as mixColor. The hatch test compares the column bits with a formula for each style.
 */
#include "platform/Hatch.h"
#include "platform/RasterOp.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// expected takes the pen first and the pixel second. Its result may carry bits above the 24 RGB
// bits, since ~ flips those too, so the tests mask it with 0xFFFFFF before comparing.
struct ModeCase {
    PenMode mode;
    std::function<Color(Color, Color)> expected;
};

const ModeCase kModes[] = {
    {PenMode::Black, [](Color, Color) { return Color(0); }},
    {PenMode::White, [](Color, Color) { return Color(0xFFFFFF); }},
    {PenMode::Nop, [](Color, Color d) { return d; }},
    {PenMode::Not, [](Color, Color d) { return ~d; }},
    {PenMode::Copy, [](Color p, Color) { return p; }},
    {PenMode::NotCopy, [](Color p, Color) { return ~p; }},
    {PenMode::MergePenNot, [](Color p, Color d) { return p | ~d; }},
    {PenMode::MaskPenNot, [](Color p, Color d) { return p & ~d; }},
    {PenMode::MergeNotPen, [](Color p, Color d) { return ~p | d; }},
    {PenMode::MaskNotPen, [](Color p, Color d) { return ~p & d; }},
    {PenMode::Merge, [](Color p, Color d) { return p | d; }},
    {PenMode::NotMerge, [](Color p, Color d) { return ~(p | d); }},
    {PenMode::Mask, [](Color p, Color d) { return p & d; }},
    {PenMode::NotMask, [](Color p, Color d) { return ~(p & d); }},
    {PenMode::Xor, [](Color p, Color d) { return p ^ d; }},
    {PenMode::NotXor, [](Color p, Color d) { return ~(p ^ d); }},
};

const Color kSamples[] = {clBlack, clWhite, clYellow, clRed, clSilver, rgb(0x12, 0x9A, 0xE5), rgb(0xC3, 0x3C, 0x0F)};

} // namespace

TEST(CanvasRasterOpTest, EveryModeCombinesPenAndPixelBitwiseOnTheRgbBits)
{
    for (const ModeCase& c : kModes)
        for (const Color p : kSamples)
            for (const Color d : kSamples)
                EXPECT_EQ(mixColor(c.mode, p, d), c.expected(p, d) & 0xFFFFFF)
                    << "mode " << int(c.mode) << " pen " << std::hex << p << " pixel " << d;
}

TEST(CanvasRasterOpTest, RowMixKeepsAlphaOpaqueAndTouchesOnlyTheMaskedColumns)
{
    // Runs shorter and longer than a block of 8, starting on and off the 8-pixel grid, with a
    // hatch and with every column.
    const struct {
        // The run covers x0 up to but not including x1. Bit i of columns stands for the image
        // columns with x % 8 == i, counted from column 0 and not from x0: the first run draws
        // columns 5, 8 and 13.
        int x0;
        int x1;
        std::uint8_t columns;
    } runs[] = {{2, 14, 0b00100001}, {3, 29, 0b00100001}, {8, 16, 0b10000000}, {2, 14, 0xFF}, {5, 38, 0xFF}};
    for (const auto& run : runs)
        for (const ModeCase& c : kModes) {
            // The seven sample colours repeat out of step with the 8-pixel mask, so the same mask
            // bit meets different colours: column 0 holds sample 0 and column 8 sample 1.
            QRgb row[40];
            for (int x = 0; x < 40; ++x)
                row[x] = 0xFF000000u | kSamples[x % 7];
            mixRow(row, run.x0, run.x1, c.mode, clYellow, run.columns);
            // The whole row is checked, so a write before x0, from x1 on or in an unmasked column
            // would show.
            for (int x = 0; x < 40; ++x) {
                const bool drawn = x >= run.x0 && x < run.x1 && (run.columns >> (x % 8)) & 1;
                const Color before = kSamples[x % 7];
                EXPECT_EQ(row[x], 0xFF000000u | (drawn ? c.expected(clYellow, before) & 0xFFFFFF : before))
                    << "mode " << int(c.mode) << " run " << run.x0 << ".." << run.x1 << " x " << x;
            }
        }
}

TEST(CanvasRasterOpTest, HatchesLieOnTheEightPixelGridOfTheImage)
{
    const struct {
        BrushStyle style;
        // In the diagonal formulas x - y goes down to -23; adding 64, a multiple of 8, keeps the
        // remainder from being negative without moving the pattern.
        std::function<bool(int, int)> on;
    } cases[] = {
        {BrushStyle::Solid, [](int, int) { return true; }},
        {BrushStyle::Clear, [](int, int) { return false; }},
        {BrushStyle::Horizontal, [](int, int y) { return y % 8 == 0; }},
        {BrushStyle::Vertical, [](int x, int) { return x % 8 == 0; }},
        {BrushStyle::FDiagonal, [](int x, int y) { return (x - y + 64) % 8 == 0; }},
        {BrushStyle::BDiagonal, [](int x, int y) { return (x + y) % 8 == 0; }},
        {BrushStyle::Cross, [](int x, int y) { return x % 8 == 0 || y % 8 == 0; }},
        {BrushStyle::DiagCross, [](int x, int y) { return (x - y + 64) % 8 == 0 || (x + y) % 8 == 0; }},
    };
    // Three periods each way show that rows past 7 repeat the pattern. In row 3, for example,
    // FDiagonal sets bit 3 and BDiagonal bit 5.
    for (const auto& c : cases)
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                EXPECT_EQ(bool(hatchColumns(c.style, y) & (1u << (x % 8))), c.on(x, y))
                    << "style " << int(c.style) << " at " << x << "," << y;
}
