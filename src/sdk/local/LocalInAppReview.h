#pragma once

#include "sdk/InAppReview.h"
#include "sdk/local/StandIn.h"

namespace gobble::sdk {

/// The desktop stand-in for the in-app review. Like a store whose quota is used up, it shows nothing.
class LocalInAppReview final : public IInAppReview, private StandIn {
public:
    LocalInAppReview() : StandIn("review") {}

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onEnded) override;
};

}  // namespace gobble::sdk
