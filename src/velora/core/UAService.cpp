/*
 * Sorts a campaign name into a type and keeps the result in an atomic, which a direct update or a
 * later answer from Adjust overwrites; the last write stands. Until the first of them the type is
 * Unknown.
 */
#include "velora/core/UAService.h"

#include "engine/core/Strings.h"

namespace gobble::velora {
namespace {

/// The first mark that a name holds decides.
constexpr std::pair<std::string_view, CampaignType> kMarks[] = {
    {"_CPI_", CampaignType::CPI_CPM}, {"_CPM_", CampaignType::CPI_CPM},      {"_AD_ROAS_", CampaignType::AD_ROAS},
    {"_IAP_", CampaignType::IAP},     {"_BLD_ROAS_", CampaignType::BLENDED}, {"_CPA_", CampaignType::CPA_CPE},
    {"_CPE_", CampaignType::CPA_CPE},
};

CampaignType Classify(const std::optional<sdk::AdjustAttribution>& attribution) {
    if (!attribution || attribution->campaign.empty()) return CampaignType::Organic;
    const std::string name = Strings::ToUpper(attribution->campaign);
    // The order of the table counts, not the place in the name: "x_iap_cpi_y" holds two marks and
    // gives CPI_CPM.
    for (const auto& [mark, type] : kMarks) {
        if (name.find(mark) != std::string::npos) return type;
    }
    return CampaignType::Unknown;
}

}  // namespace

UAService::UAService() : _campaignType(std::make_shared<std::atomic<CampaignType>>(CampaignType::Unknown)) {
    RefreshCampaignType();
}

void UAService::UpdateCampaignType(const std::optional<sdk::AdjustAttribution>& attribution) {
    *_campaignType = Classify(attribution);
}

void UAService::RefreshCampaignType() {
    // The callback holds the atomic itself and not `this`, so an answer may come after the service
    // is gone.
    sdk::Get<sdk::IAdjust>().GetAttribution(
        [campaignType = _campaignType](const auto& attribution) { *campaignType = Classify(attribution); });
}

}  // namespace gobble::velora
