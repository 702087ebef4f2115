#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

namespace kelvane {

// The whole-number check of the input fields: optional leading blanks
// (spaces only, a tab is not skipped), one optional '+' or '-', decimal
// digits to the very end of the text, and a value that fits in 32 bits.
// Hexadecimal forms ("$10", "x1", "0x1F") are refused: in a time field they
// are a slip of the finger, not a number.
std::optional<std::int32_t> ParseWholeNumber(QStringView text) noexcept;

inline bool IsWholeNumber(QStringView text) noexcept
{
    return ParseWholeNumber(text).has_value();
}

} // namespace kelvane
