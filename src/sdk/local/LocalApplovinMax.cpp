/*
 * Plays the mediation on the desktop: loads are timers, ads are test views, and outcomes come from
 * settings and a seeded random stream. A full-screen ad goes from LoadAd through FinishLoad into
 * _loaded, from there by ShowAd into _showing, and leaves through Close; banners and MRecs skip
 * _loaded and are drawn from _views. Results reach the caller through the events of the ad's
 * format. At most one full-screen ad is on screen, and its id lets late timers and taps notice
 * that it is gone.
 */
#include "sdk/local/LocalApplovinMax.h"

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace gobble::sdk {
namespace {

constexpr float kDefaultLoadDelay = 1.0f;  // real seconds
constexpr float kDefaultRewardSeconds = 3.0f;
constexpr double kDefaultRevenue = 0.01;  // US dollars an impression
constexpr uint64_t kRandomSalt = 0x6d61782d6c6f63ULL;

const char* TemplateOf(MaxAdFormat format) {
    return format == MaxAdFormat::Banner || format == MaxAdFormat::MRec ? "templates/sdk/TestBanner.yaml"
                                                                        : "templates/sdk/TestFullScreenAd.yaml";
}

}  // namespace

LocalApplovinMax::LocalApplovinMax() : StandIn("applovin"), _random(Engine::Options().seed ^ kRandomSalt) {}

void LocalApplovinMax::Initialize(std::function<void(const MaxSdkConfiguration&)> onInitialized) {
    Record("Initialize");
    // Read now but stored only when the answer is delivered, so a first call leaves IsInitialized
    // false during the delay. With initSuccess off it is false afterwards too, and the callback
    // still comes.
    const MaxSdkConfiguration configuration{
        .isSuccessfullyInitialized = BoolSetting("initSuccess").value_or(true),
        .countryCode = TextSetting("countryCode").value_or("local"),
    };
    const auto answer = [this, configuration, onInitialized = std::move(onInitialized)] {
        _configuration = configuration;
        _isInitialized = configuration.isSuccessfullyInitialized;
        onInitialized(configuration);
    };
    AnswerOnMainThread("Initialize", answer, static_cast<float>(NumberSetting("initDelay").value_or(0.2)));
}

std::vector<MediatedNetworkInfo> LocalApplovinMax::AvailableMediatedNetworks() const {
    // The networks count as initialized whether or not Initialize has run. A networks setting
    // replaces the three defaults, and an empty list leaves none.
    const std::vector<std::string> names =
        TextListSetting("networks").value_or(std::vector<std::string>{"LocalBidder", "LocalVideo", "LocalDisplay"});
    std::vector<MediatedNetworkInfo> networks;
    networks.reserve(names.size());
    for (const std::string& name : names) {
        networks.push_back({.name = name, .initializationStatus = NetworkInitializationStatus::InitializedSuccess});
    }
    return networks;
}

bool LocalApplovinMax::IsTablet() const {
    return BoolSetting("tablet").value_or(false);
}

void LocalApplovinMax::SetHasUserConsent(bool hasConsent) {
    Record("SetHasUserConsent", {{"hasConsent", hasConsent}});
}

void LocalApplovinMax::SetUserId(const std::string& userId) {
    Record("SetUserId", {{"userId", userId}});
}

void LocalApplovinMax::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
}

void LocalApplovinMax::SetLocalExtraParameter(MaxAdFormat format, const std::string& adUnit, const std::string& key,
                                              const std::string& value) {
    Record("SetLocalExtraParameter",
           {{"format", EnumName(format)}, {"adUnit", adUnit}, {"key", key}, {"value", value}});
}

// Only starts the timer; FinishLoad decides the outcome when it ends. A full-screen ad already
// loaded for the unit stays ready meanwhile and is replaced if the new load succeeds.
void LocalApplovinMax::LoadAd(MaxAdFormat format, const std::string& adUnit) {
    Record("LoadAd", {{"format", EnumName(format)}, {"adUnit", adUnit}});
    const float delay = static_cast<float>(NumberSetting("loadDelay").value_or(kDefaultLoadDelay));
    AnswerOnMainThread(
        "LoadAd", [this, format, adUnit] { FinishLoad(format, adUnit); }, delay);
}

void LocalApplovinMax::CreateAdView(MaxAdFormat format, const std::string& adUnit, AdViewPosition position) {
    Record("CreateAdView", {{"format", EnumName(format)}, {"adUnit", adUnit}, {"position", EnumName(position)}});
    // A new view loads its first ad by itself.
    const float delay = static_cast<float>(NumberSetting("loadDelay").value_or(kDefaultLoadDelay));
    AnswerOnMainThread(
        "LoadAd", [this, format, adUnit] { FinishLoad(format, adUnit); }, delay);
}

void LocalApplovinMax::ShowAdView(MaxAdFormat format, const std::string& adUnit) {
    Record("ShowAdView", {{"format", EnumName(format)}, {"adUnit", adUnit}});
    // A unit without an entry gets an empty view here, and the template is opened only if none is
    // open yet. Whether an ad has loaded makes no difference.
    TestAdView& view = _views[{format, adUnit}];
    if (!view.IsOpen()) {
        view = TestAdView(TemplateOf(format), false);
        view.SetText("Caption", fmt::format("{} · {}", EnumName(format), adUnit));
    }
    view.SetActive(true);
}

void LocalApplovinMax::HideAdView(MaxAdFormat format, const std::string& adUnit) {
    Record("HideAdView", {{"format", EnumName(format)}, {"adUnit", adUnit}});
    if (const auto found = _views.find({format, adUnit}); found != _views.end()) found->second.SetActive(false);
}

void LocalApplovinMax::StopBannerAutoRefresh(const std::string& adUnit) {
    Record("StopBannerAutoRefresh", {{"adUnit", adUnit}});
}

void LocalApplovinMax::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    Record("SetBannerBackgroundColor", {{"adUnit", adUnit}, {"alpha", color.a}});
}

// Stays false for banners and MRecs, since FinishLoad stores only full-screen ads.
bool LocalApplovinMax::IsAdReady(MaxAdFormat format, const std::string& adUnit) const {
    return _loaded.contains({format, adUnit});
}

void LocalApplovinMax::ShowAd(MaxAdFormat format, const std::string& adUnit, const std::string& placement) {
    Record("ShowAd", {{"format", EnumName(format)}, {"adUnit", adUnit}, {"placement", placement}});
    // Map entries keep their address as other formats are added, so the delayed answers below may
    // hold this reference.
    MaxAdEvents& events = Events(format);
    const auto loaded = _loaded.find({format, adUnit});
    // Being busy outranks being not ready as the reported cause. A unit refused because another ad
    // is showing keeps its loaded ad and can show it later without a new load.
    if (loaded == _loaded.end() || _showing) {
        const MaxErrorCode code = _showing ? MaxErrorCode::AdAlreadyShowing : MaxErrorCode::AdNotReady;
        AnswerOnMainThread("ShowAd", [&events, adUnit, code] { events.OnDisplayFailed.Raise(adUnit, {code}, {}); });
        return;
    }
    // The ad is used up here, before the display can fail, so a failed display also needs a new
    // LoadAd.
    MaxAdInfo info = std::move(loaded->second);
    _loaded.erase(loaded);
    info.placement = placement;
    if (Chance("displayFailureRate")) {
        const MaxErrorInfo error{.code = MaxErrorCode::AdDisplayFailed, .adLoadFailureInfo = "local display failure"};
        AnswerOnMainThread("ShowAd",
                           [&events, adUnit, error, info] { events.OnDisplayFailed.Raise(adUnit, error, info); });
        return;
    }

    const bool isRewarded = format == MaxAdFormat::Rewarded;
    // The id comes from the counter that also numbers creatives, so no two shows share one: after
    // a single load the first ad shown gets id 2, and the next creative is number 3.
    _showing = Showing{.id = ++_adCount,
                       .format = format,
                       .adUnit = adUnit,
                       .info = info,
                       .view = TestAdView(TemplateOf(format), true),
                       .isRewarded = isRewarded};
    const TestAdView& view = _showing->view;
    view.SetText("Kind", isRewarded ? "Rewarded ad" : "Interstitial");
    view.SetText("Placement", fmt::format("{} · {}", placement.empty() ? "no placement" : placement, info.networkName));
    view.OnTap("CloseTestAd", [this, id = _showing->id] { Close(id); });
    if (isRewarded) {
        // Fractions are cut off, so 2.9 counts as 2. At zero or less the reward is raised right
        // here, before OnRevenuePaid.
        CountDown(_showing->id, static_cast<int>(NumberSetting("rewardSeconds").value_or(kDefaultRewardSeconds)));
    } else {
        view.SetText("Status", "You may close it now");
    }
    events.OnRevenuePaid.Raise(adUnit, info);
}

MaxAdInfo LocalApplovinMax::MakeAd(MaxAdFormat format, const std::string& adUnit) {
    const std::string name(EnumName(format));
    ++_adCount;
    return MaxAdInfo{
        .adUnitIdentifier = adUnit,
        .networkName = TextSetting("network." + name).value_or("LocalBidder"),
        .networkPlacement = "local-placement",
        .creativeIdentifier = fmt::format("local-creative-{}", _adCount),
        .revenue = NumberSetting("revenue." + name).value_or(kDefaultRevenue),
        .waterfallInfo = MaxWaterfallInfo{.name = "local", .testName = "none"},
    };
}

void LocalApplovinMax::FinishLoad(MaxAdFormat format, const std::string& adUnit) {
    MaxAdEvents& events = Events(format);
    const std::optional<std::vector<std::string>> noFill = TextListSetting("noFill");
    const bool isNoFill = noFill && std::ranges::any_of(*noFill, [&](const std::string& each) {
                              return each == "*" || each == EnumName(format);
                          });
    if (isNoFill || Chance("loadFailureRate")) {
        const MaxErrorInfo error{.code = isNoFill ? MaxErrorCode::NoFill : MaxErrorCode::AdLoadFailed,
                                 .adLoadFailureInfo = isNoFill ? "local no fill" : "local load failure"};
        events.OnLoadFailed.Raise(adUnit, error);
        return;
    }
    const MaxAdInfo info = MakeAd(format, adUnit);
    // Stored before the events, so a listener of OnLoaded can already show the ad. That would take
    // it out of _loaded, which is why the events get the local copy.
    if (format == MaxAdFormat::Interstitial || format == MaxAdFormat::Rewarded) _loaded[{format, adUnit}] = info;
    events.OnLoaded.Raise(adUnit, info);
    events.OnReviewCreativeIdGenerated.Raise(adUnit, info.creativeIdentifier, info);
}

bool LocalApplovinMax::Chance(std::string_view key) {
    const double rate = NumberSetting(key).value_or(0.0);
    return rate > 0 && _random.Value() < rate;
}

// Repeats itself once a second through the main thread. Started with 3 it shows 3, 2 and 1, then
// grants the reward after about three seconds. Once the ad is closed, the id no longer matches and
// the chain ends without a reward.
void LocalApplovinMax::CountDown(int showId, int secondsLeft) {
    if (!_showing || _showing->id != showId) return;
    if (secondsLeft > 0) {
        _showing->view.SetText("Status", fmt::format("Reward in {} s", secondsLeft));
        AnswerOnMainThread(
            "Reward", [this, showId, secondsLeft] { CountDown(showId, secondsLeft - 1); }, 1.0f);
        return;
    }
    _showing->isRewarded = false;  // earned once
    _showing->view.SetText("Status", "Reward earned");
    Events(_showing->format).OnRewardReceived.Raise(_showing->adUnit, {"coins", 1}, _showing->info);
}

void LocalApplovinMax::Close(int showId) {
    if (!_showing || _showing->id != showId) return;
    Record("Close", {{"format", EnumName(_showing->format)}, {"adUnit", _showing->adUnit}});
    // The ad is taken out and _showing cleared before OnHidden, so that a listener can show the
    // next ad at once instead of getting AdAlreadyShowing.
    Showing shown = std::move(*_showing);
    _showing.reset();
    shown.view.Close();
    Events(shown.format).OnHidden.Raise(shown.adUnit, shown.info);
}

}  // namespace gobble::sdk
