/*
 * Returns no bytes for any picture; DecodeJpeg turns an empty span into a null image.
 */
#include "resources/Pictures.h"

namespace kelvane {
std::span<const unsigned char> PictureBytes(Picture) noexcept { return {}; }
} // namespace kelvane
