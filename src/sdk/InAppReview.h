#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/BackEnds.h"

namespace gobble::sdk {

/// The store's permission to show the review flow once.
struct ReviewInfo {
    std::string ticket;
};

/// The store's in-app review. Callbacks run on the main thread.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;

    /// Answers with nothing when the request failed.
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> onEnded) = 0;
};

}  // namespace gobble::sdk
