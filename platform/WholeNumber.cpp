#include "platform/WholeNumber.h"

namespace kelvane {

std::optional<std::int32_t> ParseWholeNumber(QStringView text) noexcept
{
    const qsizetype size = text.size();
    qsizetype at = 0;

    // Leading blanks: the space character only. A tab, a no-break space or
    // any other white space makes the text fail.
    while (at < size && text[at] == u' ')
        ++at;

    bool negative = false;
    if (at < size && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    if (at == size)
        return std::nullopt; // empty, blanks only or a lone sign

    // The magnitude is gathered in 64 bits and checked after every digit, so
    // no number of digits can overflow it. Only the ASCII digits count: other
    // scripts' digits (QChar::isDigit) are not what the field expects.
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    std::int64_t magnitude = 0;
    for (; at < size; ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace kelvane
