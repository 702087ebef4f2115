#include "resources/Pictures.h"

// Generated from resources/*.jpg at build time (see EmbedFile.cmake).
#include "fajfka_jpg.h"
#include "flag_cz_jpg.h"
#include "flag_uk_jpg.h"
#include "krizek_jpg.h"
#include "logo_jpg.h"

namespace kelvane {

std::span<const unsigned char> PictureBytes(Picture picture) noexcept
{
    switch (picture) {
    case Picture::Logo:
        return logo_jpg;
    case Picture::Tick:
        return fajfka_jpg;
    case Picture::Cross:
        return krizek_jpg;
    case Picture::FlagCz:
        return flag_cz_jpg;
    case Picture::FlagUk:
        return flag_uk_jpg;
    }
    return {}; // a value outside the enumeration
}

} // namespace kelvane
