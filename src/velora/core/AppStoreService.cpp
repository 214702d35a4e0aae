#include "velora/core/AppStoreService.h"

#include "engine/scene/Component.h"
#include "sdk/InAppReview.h"
#include "velora/core/Velora.h"

namespace gobble::velora {
namespace {

/// Shared with the store's callbacks, which may come after the routine has ended with its host.
struct ReviewProgress {
    bool isAnswered = false;
    std::optional<sdk::ReviewInfo> info;
    bool hasEnded = false;
};

Routine RunReview() {
    const auto progress = std::make_shared<ReviewProgress>();
    try {
        sdk::IInAppReview& review = sdk::Get<sdk::IInAppReview>();
        review.RequestReviewFlow([progress](std::optional<sdk::ReviewInfo> info) {
            progress->info = std::move(info);
            progress->isAnswered = true;
        });
        while (!progress->isAnswered) co_await NextFrame();
        if (!progress->info) co_return;

        review.LaunchReviewFlow(*progress->info, [progress] { progress->hasEnded = true; });
        while (!progress->hasEnded) co_await NextFrame();
    } catch (const std::exception&) {
        // A review that cannot be shown is nothing to bother the player or the log with.
    }
}

}  // namespace

void AppStoreService::ShowRateUsDialog(Component& host) {
    Velora::Logger().Log(AppStoreServiceConfig::LoggerOrigin, "Velora ShowRateUsDialog");
    host.StartRoutine(RunReview());
}

}  // namespace gobble::velora
