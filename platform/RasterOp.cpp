#include "platform/RasterOp.h"

#include <array>

namespace platform {

namespace {

constexpr Color kRgbBits = 0xFFFFFF;

// Each mode as its truth table: bit (2·p + d) holds the result for pen bit p, pixel bit d.
constexpr std::uint8_t kTruthTable[] = {
    0b0000, // Black
    0b1111, // White
    0b1010, // Nop
    0b0101, // Not
    0b1100, // Copy
    0b0011, // NotCopy
    0b1101, // MergePenNot
    0b0100, // MaskPenNot
    0b1011, // MergeNotPen
    0b0010, // MaskNotPen
    0b1110, // Merge
    0b0001, // NotMerge
    0b1000, // Mask
    0b0111, // NotMask
    0b0110, // Xor
    0b1001, // NotXor
};

Color allBitsIf(bool set)
{
    return set ? kRgbBits : 0;
}

// For a fixed pen colour every mode reduces to result = (D & ifSet) | (~D & ifClear).
struct RowMix {
    Color ifSet;
    Color ifClear;

    RowMix(PenMode mode, Color pen)
    {
        const std::uint8_t table = kTruthTable[int(mode)];
        const Color p = pen & kRgbBits;
        const Color notP = ~pen & kRgbBits;
        ifSet = (p & allBitsIf(table & 0b1000)) | (notP & allBitsIf(table & 0b0010));
        ifClear = (p & allBitsIf(table & 0b0100)) | (notP & allBitsIf(table & 0b0001));
    }

    Color operator()(Color dst) const { return (dst & ifSet) | (~dst & ifClear & kRgbBits); }
    // Copy, Black, White and NotCopy write the same colour whatever was there.
    bool ignoresPixel() const { return ifSet == ifClear; }
};

// In blocks of a fixed length, which the compiler turns into vector instructions.
template <typename Pixel>
void forEachPixel(QRgb* pixels, int count, Pixel pixel)
{
    int i = 0;
    for (; i + 8 <= count; i += 8)
        for (int k = 0; k < 8; ++k)
            pixels[i + k] = pixel(pixels[i + k], k);
    for (; i < count; ++i)
        pixels[i] = pixel(pixels[i], i & 7);
}

void fillRow(QRgb* pixels, int count, QRgb colour)
{
    forEachPixel(pixels, count, [colour](QRgb, int) { return colour; });
}

} // namespace

int matchesOf8(const QRgb* pixels, Color color)
{
    unsigned matches = 0;
    for (int k = 0; k < 8; ++k)
        matches += (pixels[k] & kRgbBits) == color;
    return int(matches);
}

Color mixColor(PenMode mode, Color pen, Color dst)
{
    return RowMix(mode, pen)(dst & kRgbBits);
}

void mixRow(QRgb* row, int x0, int x1, PenMode mode, Color pen, std::uint8_t columns)
{
    const RowMix mix(mode, pen);
    if (columns == 0xFF && mix.ignoresPixel()) {
        fillRow(row + x0, x1 - x0, 0xFF000000u | mix.ifSet);
        return;
    }
    // All bits set in the lanes the hatch paints; the pattern repeats every 8 pixels.
    std::array<QRgb, 8> painted;
    for (int k = 0; k < 8; ++k)
        painted[k] = (columns >> ((x0 + k) & 7)) & 1 ? ~0u : 0u;
    forEachPixel(row + x0, x1 - x0, [&](QRgb dst, int lane) {
        const QRgb result = 0xFF000000u | (dst & mix.ifSet) | (~dst & mix.ifClear);
        return (result & painted[lane]) | (dst & ~painted[lane]);
    });
}

} // namespace platform
