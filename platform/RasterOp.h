#pragma once

#include "platform/Canvas.h"

#include <QRgb>

#include <cstdint>

namespace platform {

// One colour P drawn in one mode onto rows of RGB32 pixels, set up once for all the rows of a
// figure. For a fixed P every mode reduces to result = (D & ifSet) | (~D & ifClear).
class RowMix {
public:
    RowMix(PenMode mode, Color pen);

    // The colour a pixel D takes (RGB bits only).
    Color operator()(Color dst) const { return (dst & ifSet_) | (~dst & ifClear_ & 0xFFFFFF); }
    // Whether that colour is the same whatever D was (as for Copy, Black, White and NotCopy).
    bool ignoresPixel() const { return ifSet_ == ifClear_; }

    // Draws onto the pixels x0..x1-1 of the row whose column x mod 8 is set in columns (0xFF:
    // every pixel). The alpha byte is kept at 0xFF.
    void paint(QRgb* row, int x0, int x1, std::uint8_t columns) const;

private:
    void paintHatch(QRgb* row, int x0, int x1, std::uint8_t columns) const;

    Color ifSet_;
    Color ifClear_;
};

// The colour a pixel D takes when P is drawn onto it in the given mode (RGB bits only).
Color mixColor(PenMode mode, Color pen, Color dst);

// Draws P in the given mode onto the pixels x0..x1-1 of one RGB32 row whose column x mod 8
// is set in columns (0xFF: every pixel). The alpha byte is kept at 0xFF.
void mixRow(QRgb* row, int x0, int x1, PenMode mode, Color pen, std::uint8_t columns);

} // namespace platform
