#pragma once
// The twelve colours every picture is made of, as 0xRRGGBB. The drawing rules
// rely on white being exactly FFFFFF and black exactly 000000.

#include <array>
#include <cstdint>

namespace vh {

using Colour = std::uint32_t;

namespace colour {
constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;
constexpr Colour LightGrey = 0xC0C0C0;
constexpr Colour DarkGrey = 0x808080;
constexpr Colour Red = 0xFF0000;
constexpr Colour DarkRed = 0x800000;
constexpr Colour Green = 0x00FF00;
constexpr Colour DarkGreen = 0x008000;
constexpr Colour Yellow = 0xFFFF00;
constexpr Colour Olive = 0x808000;
constexpr Colour Blue = 0x0000FF;
constexpr Colour Magenta = 0xFF00FF;
// Only for the tick marks on the board frame, never in a picture.
constexpr Colour LightCyan = 0x00FFFF;
}  // namespace colour

constexpr std::array<Colour, 12> kPalette = {
    colour::Black, colour::White,    colour::LightGrey, colour::DarkGrey, colour::Red,  colour::DarkRed,
    colour::Green, colour::DarkGreen, colour::Yellow,   colour::Olive,    colour::Blue, colour::Magenta,
};

constexpr bool inPalette(Colour c) {
    for (Colour p : kPalette)
        if (p == c) return true;
    return false;
}

}  // namespace vh
