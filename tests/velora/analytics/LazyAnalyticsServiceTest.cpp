/*
 * Checks the service that stands in until the real one exists. It keeps handlers and events until
 * Initialize passes them on, handlers first, and from then on forwards each call directly. A
 * noting service on the receiving side records the order of arrival.
 */
#include <gmock/gmock.h>

#include "velora/analytics/KitEventHandlers.h"
#include "velora/analytics/LazyAnalyticsService.h"
#include "velora/analytics/LevelEvents.h"

namespace gobble::velora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what reaches it, in order: "+Type" for a handler, the type's name for an event.
class NotingService final : public IAnalyticsService {
public:
    std::vector<std::string> calls;

    std::string AdjustAdId() override { return "id"; }
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override {
        calls.push_back("+" + FullTypeName(eventHandler->EventType()));
    }
    void Track(TrackedEvent tracked) override { calls.push_back(FullTypeName(tracked.type)); }
};

TEST(LazyAnalyticsServiceTest, HandsOverHandlersFirstThenEventsAsTheyCameAndOnlyOnce) {
    LazyAnalyticsService lazy;
    EXPECT_EQ(lazy.AdjustAdId(), "");
    // Tracked before the handler is registered on purpose: handing things over in plain order of
    // arrival would put this event first and fail the check.
    lazy.TrackEvent(LevelRestartEvent(1));
    lazy.RegisterEventHandler(std::make_shared<SubsystemLoadEventHandler>());
    lazy.TrackEvent(FirstGameStartEvent());

    const auto real = std::make_shared<NotingService>();
    lazy.Initialize(real);
    EXPECT_THAT(real->calls, ElementsAre("+gobble::velora::SubsystemLoadEvent", "gobble::velora::LevelRestartEvent",
                                         "gobble::velora::FirstGameStartEvent"));
    EXPECT_EQ(lazy.AdjustAdId(), "id");

    const auto other = std::make_shared<NotingService>();
    // A second Initialize changes the target but replays nothing, because the kept calls left with
    // the first. The next event reaches only the new target, so the old one stays at three calls.
    lazy.Initialize(other);
    EXPECT_THAT(other->calls, IsEmpty());
    lazy.TrackEvent(LevelRestartEvent(2));
    EXPECT_THAT(other->calls, ElementsAre("gobble::velora::LevelRestartEvent"));
    EXPECT_THAT(real->calls, testing::SizeIs(3));
}

}  // namespace
}  // namespace gobble::velora
