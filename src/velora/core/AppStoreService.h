#pragma once

namespace gobble {
class Component;
}

namespace gobble::velora {

/// The app store's services.
class IAppStoreService {
public:
    virtual ~IAppStoreService() = default;

    /// Asks for the in-app review in a routine of `host`. Whether anything is shown is up to the store.
    virtual void ShowRateUsDialog(Component& host) = 0;
};

/// The origin under which the app store service writes.
struct AppStoreServiceConfig {
    static constexpr const char* LoggerOrigin = "AppStoreService";
};

/// Google Play's in-app review.
class AppStoreService final : public IAppStoreService {
public:
    void ShowRateUsDialog(Component& host) override;
};

}  // namespace gobble::velora
