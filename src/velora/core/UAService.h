#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "sdk/Adjust.h"

namespace gobble::velora {

enum class CampaignType { CPI_CPM, AD_ROAS, IAP, BLENDED, CPA_CPE, Unknown, Organic };

/// Knows what kind of user-acquisition campaign brought this install. Any thread.
class IUAService {
public:
    virtual ~IUAService() = default;

    virtual CampaignType GetCampaignType() const = 0;
    virtual void UpdateCampaignType(const std::optional<sdk::AdjustAttribution>& attribution) = 0;
    /// Asks Adjust for the attribution; the type changes when it answers.
    virtual void RefreshCampaignType() = 0;
};

/// Tells the campaign type from the marks in the campaign's name.
class UAService final : public IUAService {
public:
    UAService();

    CampaignType GetCampaignType() const override { return *_campaignType; }
    void UpdateCampaignType(const std::optional<sdk::AdjustAttribution>& attribution) override;
    void RefreshCampaignType() override;

private:
    std::shared_ptr<std::atomic<CampaignType>> _campaignType;  // shared with answers that are still to come
};

}  // namespace gobble::velora
