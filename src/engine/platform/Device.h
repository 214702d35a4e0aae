#pragma once

#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace gobble {

enum class Platform { Android, IOS, Other };

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
ENUM_NAMES(Reachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

/// The numbers are fixed: the service kit's language table shares them.
// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};
// clang-format on
ENUM_NAMES(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
           English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Unknown)

/// What does not change about the device and the build while the game runs.
struct DeviceFacts {
    Platform platform = Platform::Android;  // a desktop plays the part of the phone the game is made for
    std::string model;
    std::string operatingSystem;
    std::string uniqueId;  // stable for this machine and particular to this game
    int processorCount = 0;
    int memoryMegabytes = 0;
    std::string appVersion;
    std::string engineVersion;
};

/// The machine the game runs on. When the engine is simulated it is always the same imaginary one.
class Device {
public:
    static constexpr std::string_view kLinkJournalName = "links";

    static const DeviceFacts& Facts();
    /// Poses as another device or app version. Call it before anything has read the facts on another thread.
    static void SetFacts(DeviceFacts facts);

    /// Follows `Culture::Current()`, whose `language` is the two-letter code.
    static SystemLanguage Language();

    static Reachability NetworkReachability();

    /// Hands a web or store link to the desktop's opener and notes it in `sdk/links.jsonl`; when simulated it is only
    /// noted. Anything but an http, https, market or itms-apps link is refused with a warning.
    static bool OpenLink(std::string_view url);

    /// Gives the pages that freed memory leaves empty back to the system. The C library keeps them for later use, so a
    /// scene that is gone would otherwise stay resident.
    static void ReturnFreedMemory();
};

}  // namespace gobble
