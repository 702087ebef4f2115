#pragma once

#include <cstddef>
#include <span>

namespace kelvane {

// The five pictures of the main window, baseline JPEG, embedded in the program.
enum class Picture { Logo, Tick, Cross, FlagCz, FlagUk };

// The picture at its size in the window (scale 1), or at twice that size for
// screens scaled to 200 % and more (scale 2 or above).
std::span<const unsigned char> PictureBytes(Picture picture, int scale = 1) noexcept;

} // namespace kelvane
