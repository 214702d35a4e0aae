/*
 * Picks the Amazon interstitial slot by the current ad settings: video when its flag is on, static
 * otherwise.
 */
#include "velora/ads/ApplovinMaxConfig.h"

namespace gobble::velora {

const std::string& ApplovinMaxConfig::ADUnitAmazonInterstitial() const {
    return Ads().adSlots.amazonVideoInterstitialEnabled ? _appMarketConfig.amazon.interstitialVideo
                                                        : _appMarketConfig.amazon.interstitialStatic;
}

}  // namespace gobble::velora
