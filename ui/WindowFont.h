#pragma once

#include <QFont>

namespace kelvane {

// The windows' font: a narrow sans-serif of 11 pixels, which fits every
// fixed place of the layout in both languages.
inline QFont WindowFont(int pixelSize = 11, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace kelvane
