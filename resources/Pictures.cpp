/*
 * Maps each picture to its JPEG bytes, embedded at build time. A scale of 2 or more picks the
 * double-size file, and any other scale, 0 or negative included, picks the normal one.
 */
#include "resources/Pictures.h"

// Generated from resources/*.jpg at build time (see EmbedFile.cmake).
#include "fajfka_2x_jpg.h"
#include "fajfka_jpg.h"
#include "flag_cz_2x_jpg.h"
#include "flag_cz_jpg.h"
#include "flag_uk_2x_jpg.h"
#include "flag_uk_jpg.h"
#include "krizek_2x_jpg.h"
#include "krizek_jpg.h"
#include "logo_2x_jpg.h"
#include "logo_jpg.h"

namespace kelvane {

std::span<const unsigned char> PictureBytes(Picture picture, int scale) noexcept
{
    const bool twice = scale >= 2;
    switch (picture) {
    case Picture::Logo:
        // Building the span from the first array gives both branches one type, to which the other
        // array converts.
        return twice ? std::span<const unsigned char>(logo_2x_jpg) : logo_jpg;
    case Picture::Tick:
        return twice ? std::span<const unsigned char>(fajfka_2x_jpg) : fajfka_jpg;
    case Picture::Cross:
        return twice ? std::span<const unsigned char>(krizek_2x_jpg) : krizek_jpg;
    case Picture::FlagCz:
        return twice ? std::span<const unsigned char>(flag_cz_2x_jpg) : flag_cz_jpg;
    case Picture::FlagUk:
        return twice ? std::span<const unsigned char>(flag_uk_2x_jpg) : flag_uk_jpg;
    }
    return {}; // a value outside the enumeration
}

} // namespace kelvane
