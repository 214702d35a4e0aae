#pragma once

#include <memory>

#include "sdk/Consent.h"
#include "sdk/MaxRecords.h"
#include "velora/core/AppRegistrySettings.h"
#include "velora/core/ServiceInitializer.h"
#include "velora/core/VeloraBaseServices.h"

namespace gobble::velora {

class AdsService;
class AdLoadWatchdog;
class ApplovinMaxConfig;
class IAdsLoader;

/// What the ads start-up needs.
struct AdsServiceInitializerContext {
    VeloraBaseServices Services;
    std::shared_ptr<velora::AdsService> AdsService;
    velora::AppMarketConfig AppMarketConfig;
};

/// The ads start-up: screening, consent, then the mediation. Its routine ends when consent is settled; the ads facade
/// switches to the started services later, when the mediation has started. The kit keeps it for the life of the
/// process. A second start-up first ends what the earlier one left running.
class AdsServiceInitializer final : public IServiceInitializer<IAdsService>,
                                    public std::enable_shared_from_this<AdsServiceInitializer> {
public:
    static constexpr const char* ZERO_IDFA = "00000000-0000-0000-0000-000000000000";

    explicit AdsServiceInitializer(const AdsServiceInitializerContext& context);
    ~AdsServiceInitializer() override;

    Routine Initialize(std::shared_ptr<IAdsService>& service) override;

private:
    Routine StartUp();
    void InitAppHarbr();
    void InitCmp();
    void OnConsentInfoUpdated(const std::optional<sdk::ConsentError>& error);
    void OnConsentFormDismissed(const std::optional<sdk::ConsentError>& error);
    void ShowDefaultConsentDialog(std::string reason);
    Routine DefaultConsentDialog(std::string reason);
    void SetConsentStatus(bool granted);
    void InitAdsService();
    void InitMaxSdk(std::shared_ptr<IAdsService> service, const std::shared_ptr<IAdsLoader>& loader,
                    const std::shared_ptr<ApplovinMaxConfig>& config);
    void OnMaxSdkInitialized(const sdk::MaxSdkConfiguration& configuration, std::shared_ptr<IAdsService> service,
                             const std::shared_ptr<IAdsLoader>& loader,
                             const std::shared_ptr<ApplovinMaxConfig>& config);
    void InitMaxSdkAdUnits(std::shared_ptr<IAdsService> service, const std::shared_ptr<IAdsLoader>& loader,
                           const std::shared_ptr<ApplovinMaxConfig>& config);
    Routine RefreshBannerRoutine(std::shared_ptr<IAdsLoader> loader, int refreshRate);
    /// Stops the banner routine and the watchdog of this run.
    void End();

    VeloraBaseServices _services;
    std::shared_ptr<AdsService> _adsService;
    AppMarketConfig _appMarketConfig;
    std::shared_ptr<AdLoadWatchdog> _adLoadWatchdog;
    bool _cmpComplete = false;
    /// What the mediation is told. False when the consent flow failed or the player refused.
    bool _hasUserConsent = true;
    bool _isEnded = false;
    double _formShownAt = 0;
};

/// Makes the ads start-up.
class AdsServiceInitializerFactory final
    : public IServiceInitializerFactory<AdsServiceInitializerContext, IAdsService> {
public:
    std::shared_ptr<IServiceInitializer<IAdsService>> Create(
        const AdsServiceInitializerContext& context) const override;
};

}  // namespace gobble::velora
