/*
 * Answers both steps of the review flow later on the main thread, without showing anything.
 */
#include "sdk/local/LocalInAppReview.h"

namespace gobble::sdk {

void LocalInAppReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) {
    Record("RequestReviewFlow");
    std::optional<ReviewInfo> info;
    // Unset counts as available. With false the callback still comes, carrying no info, which is
    // how a refused request looks to the caller.
    if (BoolSetting("available").value_or(true)) info = ReviewInfo{"local-review"};
    AnswerOnMainThread("RequestReviewFlow", std::bind_front(std::move(onAnswer), info));
}

void LocalInAppReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onEnded) {
    Record("LaunchReviewFlow", {{"ticket", info.ticket}});
    AnswerOnMainThread("LaunchReviewFlow", std::move(onEnded));
}

}  // namespace gobble::sdk
