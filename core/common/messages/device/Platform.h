/*
 * Gives each platform a fixed wire number and pairs it with its text name in a strict table.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The device platforms. 14 and 15 are no values; Unknown and All both stand for any platform in
// targeting records.
enum class Platform : std::int32_t {
    Unknown = 0,
    iOS = 1,
    Android = 2,
    Blackberry = 3,
    WindowsPhone = 4,
    WindowsCE = 5,
    SymbianOS = 6,
    NokiaOS = 7,
    WebOS = 8,
    Meego = 9,
    Bada = 10,
    Windows = 11,
    Mac = 12,
    Other = 13,
    Linux = 16,
    Facebook = 17,
    Server = 100,
    // An ordinary number, not a bit mask: the values are not flags, so 3 is Blackberry and not iOS
    // with Android.
    All = 999999
};

// Strict mode refuses a number that the table lacks, such as 14, so a new enumerator needs its
// entry here as well.
constexpr auto RuvoWireEnum(Platform)
{
    using enum Platform;
    return wire::MakeEnumTable<Platform>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {iOS, "iOS"}, {Android, "Android"}, {Blackberry, "Blackberry"},
            {WindowsPhone, "WindowsPhone"}, {WindowsCE, "WindowsCE"}, {SymbianOS, "SymbianOS"}, {NokiaOS, "NokiaOS"},
            {WebOS, "WebOS"}, {Meego, "Meego"}, {Bada, "Bada"}, {Windows, "Windows"}, {Mac, "Mac"}, {Other, "Other"},
            {Linux, "Linux"}, {Facebook, "Facebook"}, {Server, "Server"}, {All, "All"}});
}
RUVO_WIRE_DECLARE(105, Platform);

} // namespace ruvo
