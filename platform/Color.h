#pragma once

#include <cstdint>

namespace platform {

// A colour as the old window system wrote it, here as 0xRRGGBB.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b)
{
    return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}

constexpr Color clBlack = rgb(0, 0, 0);
constexpr Color clMaroon = rgb(128, 0, 0);
constexpr Color clGreen = rgb(0, 128, 0);
constexpr Color clRed = rgb(255, 0, 0);
constexpr Color clYellow = rgb(255, 255, 0);
constexpr Color clBlue = rgb(0, 0, 255);
constexpr Color clGray = rgb(128, 128, 128);
constexpr Color clSilver = rgb(192, 192, 192);
constexpr Color clWhite = rgb(255, 255, 255);

} // namespace platform
