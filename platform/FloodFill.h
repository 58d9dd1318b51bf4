#pragma once

#include "platform/Canvas.h"
#include "platform/Spans.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace platform {

// The region of a flood fill from the seed (x, y): the pixels 4-connected to it that qualify
// (Border: every colour but the given one; Surface: just the given one), found by scanlines
// into region; nothing when the seed lies outside the image or does not qualify. marks is
// scratch with one entry per pixel, kept from fill to fill and cleared again after each, so
// that a fill costs what its region covers.
void findRegion(const QImage& image, int x, int y, Color color, FillStyle style,
    std::vector<std::uint8_t>& marks, Spans& region);

} // namespace platform
