#pragma once

#include <cstddef>
#include <span>

namespace kelvane {

// The five pictures of the main window, baseline JPEG, embedded in the program.
enum class Picture { Logo, Tick, Cross, FlagCz, FlagUk };

std::span<const unsigned char> PictureBytes(Picture picture) noexcept;

} // namespace kelvane
