/*
 * Screens ads as the mediation loads them and reports each as blocked or analyzed. The three
 * public watch methods lead to one subscription per ad unit on the mediation's OnLoaded event.
 * Each matching load goes to Screen, which decides from the settings and a seeded random stream
 * and hands the verdict to the main thread.
 */
#include "sdk/local/LocalAppHarbr.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "sdk/ApplovinMax.h"

namespace gobble::sdk {
namespace {

constexpr uint64_t kRandomSalt = 0x686172627221ULL;

// Formats other than the two full-screen ones count as banners.
MaxAdFormat MaxFormatOf(AppHarbrAdFormat format) {
    switch (format) {
        case AppHarbrAdFormat::Interstitial: return MaxAdFormat::Interstitial;
        case AppHarbrAdFormat::Rewarded: return MaxAdFormat::Rewarded;
        default: return MaxAdFormat::Banner;
    }
}

}  // namespace

LocalAppHarbr::LocalAppHarbr() : StandIn("appharbr"), _random(Engine::Options().seed ^ kRandomSalt) {}

void LocalAppHarbr::Initialize(const AppHarbrConfiguration& configuration,
                               std::function<void(const std::optional<std::string>&)> onCompleted) {
    Record("Initialize", {{"androidApiKey", configuration.androidApiKey},
                          {"isDebug", configuration.isDebug},
                          {"fullScreenAdLimitSeconds", configuration.fullScreenAdLimitSeconds}});
    // An initError text is passed on as the failure; without it the caller gets an empty optional.
    const std::optional<std::string> error = TextSetting("initError");
    AnswerOnMainThread("Initialize", [error, onCompleted = std::move(onCompleted)] { onCompleted(error); });
}

void LocalAppHarbr::WatchBanner(const std::string& adUnit, const std::string& position) {
    Record("WatchBanner", {{"adUnit", adUnit}, {"position", position}});
    Watch(AppHarbrAdFormat::Banner, adUnit);
}

void LocalAppHarbr::WatchInterstitial(const std::string& adUnit) {
    Record("WatchInterstitial", {{"adUnit", adUnit}});
    Watch(AppHarbrAdFormat::Interstitial, adUnit);
}

void LocalAppHarbr::WatchRewarded(const std::string& adUnit) {
    Record("WatchRewarded", {{"adUnit", adUnit}});
    Watch(AppHarbrAdFormat::Rewarded, adUnit);
}

void LocalAppHarbr::Watch(AppHarbrAdFormat format, const std::string& adUnit) {
    // A second subscription would screen each load twice. The set knows only the ad unit, so a
    // unit watched as one format is ignored when it is watched again as another.
    if (!_watched.insert(adUnit).second) return;
    Get<IApplovinMax>()
        .Events(MaxFormatOf(format))
        .OnLoaded.Subscribe([this, format, adUnit](const std::string& loadedUnit, const MaxAdInfo& info) {
            if (loadedUnit == adUnit) Screen(format, adUnit, info);
        });
}

void LocalAppHarbr::Screen(AppHarbrAdFormat format, const std::string& adUnit, const MaxAdInfo& info) {
    const std::vector<std::string> blocked = TextListSetting("block").value_or(std::vector<std::string>{});
    const bool isListed =
        std::ranges::any_of(blocked, [&](const std::string& each) { return each == "*" || each == EnumName(format); });
    const double rate = NumberSetting("blockRate").value_or(0.0);
    // A listed format is blocked without a draw, and a rate of zero takes none either. With a
    // blockRate of 0.25, a draw of 0.1 blocks and 0.3 passes.
    const bool isBlocked = isListed || (rate > 0 && _random.Value() < rate);
    const AppHarbrIncident incident{
        .adFormat = format,
        .adNetwork = info.networkName,
        .creativeId = info.creativeIdentifier,
        .adUnitId = adUnit,
        .blockReasons = isBlocked ? TextListSetting("blockReasons").value_or(std::vector<std::string>{"LOCAL_TEST"})
                                  : std::vector<std::string>{},
    };
    Record(isBlocked ? "Blocked" : "Analyzed", {{"format", EnumName(format)}, {"adUnit", adUnit}});
    AnswerOnMainThread("Screen",
                       [this, incident, isBlocked] { (isBlocked ? OnAdBlocked : OnAdAnalyzed).Raise(incident); });
}

}  // namespace gobble::sdk
