#pragma once

#include <QImage>

#include <cstddef>
#include <span>

namespace kelvane {

// Decodes a baseline JPEG held in memory with libjpeg-turbo. Any error, and
// any warning (a truncated or corrupt stream decodes "successfully" with
// warnings), gives a null QImage. Never ends the process.
QImage DecodeJpeg(std::span<const unsigned char> bytes) noexcept;

} // namespace kelvane
