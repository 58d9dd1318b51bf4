#include "platform/RasterOp.h"

#include <cstring>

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

// In blocks of a fixed length, which the compiler turns into vector instructions.
template <typename Pixel>
void forEachPixel(QRgb* pixels, int count, Pixel pixel)
{
    int i = 0;
    for (; i + 8 <= count; i += 8)
        for (int k = 0; k < 8; ++k)
            pixels[i + k] = pixel(pixels[i + k]);
    for (; i < count; ++i)
        pixels[i] = pixel(pixels[i]);
}

// Long runs in blocks of eight. Most runs of a figure are a few pixels long: those go four
// pixels at a time, the last four overlapping the ones before where they must, which a fill
// allows, so that no tail of single pixels is left.
void fillRow(QRgb* pixels, int count, QRgb color)
{
    if (count >= 16) {
        forEachPixel(pixels, count, [color](QRgb) { return color; });
        return;
    }
    if (count < 4) {
        for (int i = 0; i < count; ++i)
            pixels[i] = color;
        return;
    }
    using Four = QRgb __attribute__((vector_size(16)));
    const Four four = {color, color, color, color};
    for (int i = 0; i + 4 < count; i += 4)
        std::memcpy(pixels + i, &four, sizeof four);
    std::memcpy(pixels + count - 4, &four, sizeof four);
}

} // namespace

RowMix::RowMix(PenMode mode, Color pen)
{
    const std::uint8_t table = kTruthTable[int(mode)];
    const Color p = pen & kRgbBits;
    const Color notP = ~pen & kRgbBits;
    ifSet_ = (p & allBitsIf(table & 0b1000)) | (notP & allBitsIf(table & 0b0010));
    ifClear_ = (p & allBitsIf(table & 0b0100)) | (notP & allBitsIf(table & 0b0001));
}

void RowMix::paint(QRgb* row, int x0, int x1, std::uint8_t columns) const
{
    if (columns != 0xFF) {
        paintHatch(row, x0, x1, columns);
        return;
    }
    if (ignoresPixel()) {
        fillRow(row + x0, x1 - x0, 0xFF000000u | ifSet_);
        return;
    }
    forEachPixel(row + x0, x1 - x0, [this](QRgb dst) { return 0xFF000000u | (*this)(dst); });
}

// A hatch paints only some columns of a row, each every 8 pixels; the others are not touched.
void RowMix::paintHatch(QRgb* row, int x0, int x1, std::uint8_t columns) const
{
    for (int c = 0; c < 8; ++c) {
        if (!((columns >> c) & 1))
            continue;
        for (int x = x0 + ((c - x0) & 7); x < x1; x += 8)
            row[x] = 0xFF000000u | (*this)(row[x]);
    }
}

Color mixColor(PenMode mode, Color pen, Color dst)
{
    return RowMix(mode, pen)(dst & kRgbBits);
}

void mixRow(QRgb* row, int x0, int x1, PenMode mode, Color pen, std::uint8_t columns)
{
    RowMix(mode, pen).paint(row, x0, x1, columns);
}

} // namespace platform
