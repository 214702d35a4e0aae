#include "engine/platform/Device.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/BuildFacts.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/CallRecorder.h"
#include "engine/scene/Engine.h"

namespace gobble {
namespace {

constexpr std::string_view kLinkSchemes[] = {"https://", "http://", "market://", "itms-apps://"};
constexpr const char* kLinkOpener = "xdg-open";
constexpr long kBytesPerMegabyte = 1024 * 1024;

// clang-format off
constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},  {"hr", SystemLanguage::SerboCroatian},
    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
};
// clang-format on

SystemLanguage ChineseOf(std::string_view region) {
    if (region.empty()) return SystemLanguage::Chinese;
    const bool isTraditional = region == "TW" || region == "HK" || region == "MO";
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

std::string FirstLineOf(const char* path, const char* fallback) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Strings::IsBlank(line) ? fallback : std::string(Strings::Trim(line));
}

/// FNV-1a over the game's name and the machine's id, which itself must not leave the machine.
std::string UniqueId(const utsname& system) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : "gobble-globes" + FirstLineOf("/etc/machine-id", system.nodename)) {
        hash = (hash ^ byte) * 0x100000001B3;
    }
    return fmt::format("{:016x}", hash);
}

DeviceFacts RealFacts() {
    utsname system{};
    uname(&system);
    return {.model = FirstLineOf("/sys/class/dmi/id/product_name", "PC"),
            .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            .uniqueId = UniqueId(system),
            .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte),
            .appVersion = std::string(BuildFacts::Version()),
            .engineVersion = std::string(BuildFacts::Version())};
}

DeviceFacts SimulatedFacts() {
    return {.model = "Simulator",
            .operatingSystem = "Linux",
            .uniqueId = "0123456789abcdef",
            .processorCount = 8,
            .memoryMegabytes = 4096,
            .appVersion = std::string(BuildFacts::Version()),
            .engineVersion = std::string(BuildFacts::Version())};
}

DeviceFacts& CurrentFacts() {
    static DeviceFacts facts = Engine::IsSimulated() ? SimulatedFacts() : RealFacts();
    return facts;
}

bool IsConnected(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

/// The scheme also keeps the opener from taking the link for an option or a local file.
bool IsOpenable(std::string_view url) {
    const auto isControl = [](unsigned char c) { return c < ' '; };
    const auto hasScheme = [&](std::string_view scheme) { return url.starts_with(scheme); };
    return std::ranges::any_of(kLinkSchemes, hasScheme) && std::ranges::none_of(url, isControl);
}

bool StartOpener(std::string url) {
    std::string program = kLinkOpener;
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, kLinkOpener, nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot open {} with {}: {}", url, kLinkOpener, std::strerror(error));
        return false;
    }
    // The opener may live as long as the browser does, and must be reaped when it ends.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

const DeviceFacts& Device::Facts() {
    return CurrentFacts();
}

void Device::SetFacts(DeviceFacts facts) {
    CurrentFacts() = std::move(facts);
}

SystemLanguage Device::Language() {
    const Culture& culture = Culture::Current();
    if (culture.language == "zh") return ChineseOf(culture.region);
    for (const auto& [code, language] : kLanguageCodes) {
        if (code == culture.language) return language;
    }
    return SystemLanguage::Unknown;
}

Reachability Device::NetworkReachability() {
    if (Engine::IsSimulated()) return Reachability::ReachableViaLocalAreaNetwork;

    Reachability best = Reachability::NotReachable;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return best;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        if (!IsConnected(*link)) continue;
        const bool isModem = std::string_view(link->ifa_name).starts_with("ww");
        best = std::max(
            best, isModem ? Reachability::ReachableViaCarrierDataNetwork : Reachability::ReachableViaLocalAreaNetwork);
    }
    freeifaddrs(links);
    return best;
}

bool Device::OpenLink(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("Refusing to open \"{}\": not a web or store link", url);
        return false;
    }
    CallRecorder(kLinkJournalName).Record("OpenLink", {{"url", url}});
    return Engine::IsSimulated() || StartOpener(std::string(url));
}

void Device::ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace gobble
