/*
 * Checks the service that counts completed levels and ad impressions and tracks the key of a
 * configured entry once its goal is reached. Entries with a limit fire once for an install, those
 * without a limit on each new occurrence. The counts and the fired keys are stored, so a second
 * service built within the same test plays the part of a relaunch. What the service tracks is
 * caught by a recording analytics service and taken out between steps.
 */
#include "support/EngineTest.h"
#include "velora/analytics/CpaEventsService.h"

namespace gobble::velora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps what it is asked to track: the keys of CPA events, and "!" and the message of a failure.
class KeptEvents final : public IAnalyticsService {
public:
    std::vector<std::string> keys;

    std::string AdjustAdId() override { return {}; }
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler>) override {}
    // Events arrive behind a base pointer, so their type is found by casting. An event that is
    // neither of the two types is dropped without a trace, and these tests would not notice it.
    void Track(TrackedEvent tracked) override {
        if (const auto* cpa = dynamic_cast<const CpaAnalyticsEvent*>(tracked.event.get())) {
            keys.push_back(cpa->EventKey());
        } else if (const auto* failure = dynamic_cast<const VeloraExceptionEvent*>(tracked.event.get())) {
            keys.push_back("!" + failure->Message());
        }
    }
    // Empties the list while returning it, so each check sees only what was tracked since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(keys, {}); }
};

using CpaEventsServiceTest = EngineTest;

TEST_F(CpaEventsServiceTest, GoalsWithALimitFireOnceAnInstall) {
    KeptEvents events;
    const std::vector<CpaEvent> entries = {{"level_count", 3, "levels3"},
                                           {"ad_int_count", 2, "inter2"},
                                           {"ad_rwd_count", 1, "reward1"},
                                           {"level_count", 5, "levels3"}};
    {
        CpaEventsService service(events, entries);
        // Level 2 is below the limit of 3, one interstitial is below 2, and a banner counts
        // towards neither ad goal, so nothing may fire yet.
        service.TrackLevelComplete(2);
        service.TrackAdImpression(AdType::Interstitial);
        service.TrackAdImpression(AdType::Banner);
        EXPECT_THAT(events.Take(), IsEmpty());

        // Level 4 passes the limit of 3 without ever equalling it, which is enough. Completing it
        // again, like the third interstitial below, must not fire a second time.
        service.TrackLevelComplete(4);
        service.TrackLevelComplete(4);
        service.TrackAdImpression(AdType::Interstitial);
        service.TrackAdImpression(AdType::Interstitial);
        EXPECT_THAT(events.Take(), ElementsAre("levels3", "inter2")) << "The second entry of a key is blocked";
    }
    CpaEventsService relaunched(events, entries);
    // Level 9 also passes the limit of 5 in the last entry, but that entry shares the key
    // "levels3" with the first one, which has already fired.
    relaunched.TrackLevelComplete(9);
    relaunched.TrackAdImpression(AdType::Interstitial);
    EXPECT_THAT(events.Take(), IsEmpty());

    // A goal that the configuration adds later fires as soon as it is known to be reached.
    CpaEventsService extended(events, {{"ad_int_count", 3, "inter3"}});
    // Four interstitials were tracked by now, three before the relaunch and one after it. The new
    // limit of 3 is therefore met while the service is being built, with no further call.
    EXPECT_THAT(events.Take(), ElementsAre("inter3"));
}

TEST_F(CpaEventsServiceTest, GoalsWithoutALimitFireOnEachNewOneAndNeverForTheStoredCounts) {
    KeptEvents events;
    const std::vector<CpaEvent> entries = {
        {"level_completed", 0, "level"}, {"ad_int_impression", 0, "inter"}, {"ad_rwd_impression", 0, "reward"}};
    {
        CpaEventsService service(events, entries);
        service.TrackLevelComplete(1);
        // Completing the same level again is not a new occurrence and adds no second "level".
        service.TrackLevelComplete(1);
        service.TrackAdImpression(AdType::Rewarded);
        service.TrackAdImpression(AdType::Interstitial);
        // The keys come in the order of the calls, with the reward ahead of the interstitial, not
        // in the order of the entries.
        EXPECT_THAT(events.Take(), ElementsAre("level", "reward", "inter"));
    }
    CpaEventsService relaunched(events, entries);
    EXPECT_THAT(events.Take(), IsEmpty()) << "Nothing happened in this launch yet";
    relaunched.TrackLevelComplete(2);
    EXPECT_THAT(events.Take(), ElementsAre("level"));
}

TEST_F(CpaEventsServiceTest, AnEntryThatCannotBeFollowedIsReportedAndLeftOut) {
    KeptEvents events;
    // Each of the first four entries breaks another rule: a count goal needs a limit, the limit
    // may not be negative, goal names are case-sensitive, and a key may not be blank. The
    // constructor reports each and goes on, so the last entry still works.
    CpaEventsService service(events, {{"level_count", 0, "zero"},
                                      {"ad_int_count", -1, "negative"},
                                      {"Level_count", 1, "case"},
                                      {"level_completed", 0, "  "},
                                      {"level_count", 1, "fine"}});
    EXPECT_THAT(events.Take(), ElementsAre("!Failure while setup CPA event tracker @ level_count",
                                           "!Failure while setup CPA event tracker @ ad_int_count",
                                           "!Failure while setup CPA event tracker @ Level_count",
                                           "!Failure while setup CPA event tracker @ level_completed"));
    service.TrackLevelComplete(1);
    service.TrackAdImpression(AdType::Interstitial);
    EXPECT_THAT(events.Take(), ElementsAre("fine"));
}

}  // namespace
}  // namespace gobble::velora
