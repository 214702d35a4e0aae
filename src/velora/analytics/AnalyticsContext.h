#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/MaxRecords.h"
#include "velora/analytics/AdType.h"
#include "velora/analytics/LevelContext.h"

namespace gobble::velora {

/// What is fixed about the game for the whole launch.
struct GameContext {
    GameContext(std::string currentConfigVersion, std::string initialConfigVersion, std::string buildId)
        : CurrentConfigVersion(std::move(currentConfigVersion)),
          InitialConfigVersion(std::move(initialConfigVersion)),
          BuildId(std::move(buildId)) {}

    const std::string CurrentConfigVersion;
    const std::string InitialConfigVersion;
    const std::string BuildId;  // empty when the build has no build info
};

/// The launch and the running number of its events.
struct SessionContext {
    int SessionId = 0;  // the launch counter, once the game start event has been handled
    int SessionEventId = 0;

    /// Real seconds since start-up, read at each call.
    static float UnityTime();
};

/// What happened to each ad type since its last request. Main thread only.
class AdsContext {
public:
    void SetRequestStartTime(AdType adType, double time) { _requestStartTimes[adType] = time; }
    double GetRequestStartTime(AdType adType) const { return Find(_requestStartTimes, adType).value_or(0.0); }

    void SetAdWatchStartTime(AdType adType, double time) { _adWatchStartTimes[adType] = time; }
    void ClearAdWatchStartTime(AdType adType) { _adWatchStartTimes.erase(adType); }
    double GetAdWatchStartTime(AdType adType) const { return Find(_adWatchStartTimes, adType).value_or(0.0); }

    void SetLoadedAd(AdType adType, const sdk::MaxAdInfo& adInfo) { _loadedAds.insert_or_assign(adType, adInfo); }
    void ClearLoadedAd(AdType adType) { _loadedAds.erase(adType); }
    /// Found by the type alone; the unit is not compared.
    std::optional<sdk::MaxAdInfo> GetLoadedAd(AdType adType, const std::string& unitId = {}) const;

    void IncrementAdRequestCount(AdType adType) { ++_requestCounts.try_emplace(adType, 0).first->second; }
    /// 1 before the first request, so that it can always be sent as a request id.
    int GetRequestCount(AdType adType) const { return Find(_requestCounts, adType).value_or(1); }

    void SetLastWatchedAdRequestId(AdType adType, int requestId) { _lastWatchedRequestIds[adType] = requestId; }
    int GetLastWatchedAdRequestId(AdType adType) const;

    void SetCreativeReviewId(AdType adType, const std::string& id) { _reviewCreativeIds[adType] = id; }
    void ClearCreativeReviewId(AdType adType) { _reviewCreativeIds.erase(adType); }
    std::string GetAdReviewCreativeId(AdType adType) const { return Find(_reviewCreativeIds, adType).value_or(""); }

    /// No level context clears the type's entry.
    void SetLevelContext(AdType adType, const std::optional<LevelContext>& levelContext);
    void ClearLevelContext(AdType adType) { _levelContexts.erase(adType); }
    LevelContext GetLevelContext(AdType adType) const;

private:
    template <class Value>
    static std::optional<Value> Find(const std::map<AdType, Value>& map, AdType adType) {
        const auto entry = map.find(adType);
        return entry == map.end() ? std::nullopt : std::optional<Value>(entry->second);
    }

    std::map<AdType, double> _requestStartTimes;
    std::map<AdType, double> _adWatchStartTimes;
    std::map<AdType, sdk::MaxAdInfo> _loadedAds;
    std::map<AdType, int> _requestCounts;
    std::map<AdType, int> _lastWatchedRequestIds;
    std::map<AdType, std::string> _reviewCreativeIds;
    std::map<AdType, LevelContext> _levelContexts;
};

/// When each level was last started, in real seconds since start-up.
struct ProgressionContext {
    std::map<std::string, double> LevelsStartTime;  // by `LevelContext::ToKey`
};

/// The state that analytics keeps between events. Only the analytics service writes it, on the main thread.
struct AnalyticsContext {
    AnalyticsContext(std::string currentConfigVersion, std::string initialConfigVersion, std::string buildId)
        : GameContext(std::move(currentConfigVersion), std::move(initialConfigVersion), std::move(buildId)) {}

    velora::GameContext GameContext;
    velora::SessionContext SessionContext;
    velora::AdsContext AdsContext;
    velora::ProgressionContext ProgressionContext;
};

}  // namespace gobble::velora
