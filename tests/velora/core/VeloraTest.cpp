/*
 * Runs the whole kit from creation to shutdown against a local server and recorded SDK calls.
 * CreateKit only begins a launch, which lets a test look at the state before readiness, while
 * StartKit also sees it through. Tests about several launches put one in InNewProcess, which
 * starts with fresh state but shares the stored data. Served answers, assets and SDK settings are
 * set before the launch that is to meet them.
 */
#include "engine/core/BuildFacts.h"
#include "velora/KitTest.h"
#include "velora/ads/IAdsService.h"
#include "velora/core/AppStoreService.h"
#include "velora/core/BuildInfoService.h"
#include "velora/core/IDataService.h"
#include "velora/core/LifecycleManager.h"
#include "velora/core/UAService.h"
#include "velora/core/Velora.h"
#include "velora/core/VeloraExceptionTracker.h"

namespace gobble::velora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

using VeloraTest = KitTest;

TEST_F(VeloraTest, StartsOfflineFromTheShippedFilesWithoutWaiting) {
    CreateKit();
    EXPECT_THAT([] { Velora::Data(); }, testing::ThrowsMessage<InvalidOperationError>("Velora is not initialized"));
    // Readiness has to come within one second although the server has no configuration to give.
    ASSERT_TRUE(RunUntil(Velora::Initialized, 1));

    EXPECT_NE(Velora::Data().CurrentConfigVersion(), "") << "The built-in copy has to be named after the app's version";
    EXPECT_THAT(Velora::BuildInfoService().BuildInfo()->Id, StartsWith(std::string(BuildFacts::Version())));
    EXPECT_EQ(Velora::UA().GetCampaignType(), CampaignType::Organic);
    // The tracker exists only when the configuration enables it, and the shipped one does not.
    EXPECT_FALSE(Scenes::Find<VeloraExceptionTracker>());
    // The list is exact: a failed ads configuration and a failed game configuration cost one error
    // line each.
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("[Velora] Remote config download error ConnectionError ",
                                                     StartsWith("[LumarelRemoteConfig] Error: ")));
    EXPECT_THAT(TakeLog(LogType::Log),
                IsSupersetOf({"[Velora] Initializing @ 0.00s", "[VeloraSettings] App Registry Settings [v1] loaded"}));
}

TEST_F(VeloraTest, CountsLaunchesAndRemembersTheFirstConfigVersion) {
    ServeConfig(R"({"version": "7"})");
    // The launch counter and the first configuration version have to be stored here for the next
    // launch to find.
    InNewProcess([&] {
        StartKit();
        EXPECT_EQ(Velora::Data().SessionSerialNumber(), 1);
    });
    std::vector<std::string> names = EventNames("firebase");
    // Drops the other events of the launch, so the check does not depend on what else is sent.
    // Both "first_game_start" and "game_start" have the suffix.
    std::erase_if(names, [](const std::string& name) { return !name.ends_with("game_start"); });
    EXPECT_THAT(names, ElementsAre("first_game_start", "game_start"));

    ServeConfig(R"({"version": "8"})");
    StartKit();
    EXPECT_EQ(Velora::Data().SessionSerialNumber(), 2);
    // The initial version stays at that of the first launch while the current one moves on to "8".
    EXPECT_EQ(Velora::Data().InitialConfigVersion(), "7");
    EXPECT_EQ(Velora::Data().CurrentConfigVersion(), "8");
    EXPECT_THAT(Events("firebase", "first_game_start"), IsEmpty());
    EXPECT_THAT(Column(Events("firebase", "game_start"), "session_id"), ElementsAre("2"));
}

TEST_F(VeloraTest, ReportsEachSubsystemThatLoaded) {
    // A bare timestamp is enough for the ads configuration to count as loaded.
    Server().Answer("/remoteConfig", 200, R"({"timestamp": 1700000000000})");
    StartKit();
    EXPECT_THAT(Column(Events("firebase", "subsystem_load"), "subsystem_name"),
                IsSupersetOf({"AdsRemoteConfig", "Firebase", "Velora"}));
}

TEST_F(VeloraTest, AnAdsConfigThatIsNoConfigIsOneErrorLine) {
    // The status is 200, so only the parsing can tell that this sign-in page is no configuration.
    Server().Answer("/remoteConfig", 200, "<html>Sign in to the network</html>");
    StartKit();
    EXPECT_THAT(TakeLog(LogType::Error), Contains("[Velora] Remote config download error DataProcessingError "));
    EXPECT_THAT(TakeLog(LogType::Exception), IsEmpty());
    EXPECT_THAT(Column(Events("firebase", "subsystem_load"), "subsystem_name"), Not(Contains("AdsRemoteConfig")));
}

TEST_F(VeloraTest, DoesNotStartWithoutItsSettings) {
    WriteAsset("resources/VeloraSettings.json", "");
    CreateKit();
    // RunUntil returns false when its time is up; an emptied settings file is treated as one not
    // found, and the kit stays unready.
    EXPECT_FALSE(RunUntil(Velora::Initialized));
    EXPECT_THAT(TakeLog(LogType::Exception),
                ElementsAre(HasSubstr("Failed to load App Registry Settings : not found")));
}

TEST_F(VeloraTest, ReportsAMissingConfigurationASecondAfterItIsReady) {
    SetBuiltInConfig("");
    StartKit();
    // A lambda, because the calls have to be read afresh before and after the wait.
    const auto recorded = [&] { return Column(Calls("firebase", "RecordException"), "message"); };
    EXPECT_THAT(recorded(), Not(Contains("LumarelRemoteConfig version is empty")));
    RunSeconds(1);
    EXPECT_THAT(recorded(), Contains("LumarelRemoteConfig version is empty"));
}

/// Takes a while, and notes when it is released.
struct SlowLoader final : IServiceLoader, IDisposable {
    // Keeps the kit waiting for two seconds and then looks whether it became ready in the
    // meantime, which would mean that it had not waited. The counters show that loading and
    // release happen once each.
    Routine Load(Velora&) override {
        co_await RealSeconds(2);
        wasKitReadyEarly = Velora::Initialized();
        ++loads;
    }
    void Dispose() override { ++disposals; }

    bool wasKitReadyEarly = false;
    int loads = 0;
    int disposals = 0;
};

TEST_F(VeloraTest, WaitsForLoadersIgnoresADuplicateAndReleasesItsItemsAtTheEnd) {
    const auto loader = std::make_shared<SlowLoader>();
    Velora::RegisterServiceLoader(loader);
    // The refused duplicate must leave no second entry, which the load count of 1 confirms below.
    EXPECT_THROW(Velora::RegisterServiceLoader(loader), InvalidOperationError);
    Velora::LifecycleManager().AddDisposable(loader);

    CreateKit();
    const IAdsService* ads = &Velora::Ads();
    // Loads the kit's scene again during startup. The second Velora has to give way: one instance
    // remains, and the address of the ads service taken before is unchanged.
    Scenes::LoadSingle("Kit");
    ASSERT_TRUE(RunUntil(Velora::Initialized));
    EXPECT_EQ(Scenes::FindAll<Velora>().size(), 1u);
    EXPECT_EQ(&Velora::Ads(), ads);
    EXPECT_EQ(loader->loads, 1);
    EXPECT_FALSE(loader->wasKitReadyEarly);
    EXPECT_EQ(loader->disposals, 0);

    // Destroying the kit's object is what releases the registered items, within the next frame; up
    // to here the count was still 0.
    Scenes::Find<Velora>()->GetObject().Destroy();
    RunFrames(1);
    EXPECT_EQ(loader->disposals, 1);
}

TEST_F(VeloraTest, AdsStayDisabledAcrossLaunchesUntilEnabled) {
    InNewProcess([&] {
        StartKit();
        // The choice has to reach stored data, since the second launch shares nothing else with
        // this process.
        Velora::DisableAds();
    });
    StartKit();
    EXPECT_TRUE(Velora::IsAdsDisabled());
    Velora::EnableAds();
    EXPECT_FALSE(Velora::IsAdsDisabled());
}

TEST_F(VeloraTest, TellsTheCampaignTypeFromItsName) {
    // Here the campaign comes from the attribution delivered during startup; the table below feeds
    // names in directly.
    SetSdkSettings(R"({"adjust": {"attribution": {"campaign": "x_bld_roas_y"}}})");
    StartKit();
    EXPECT_EQ(Velora::UA().GetCampaignType(), CampaignType::BLENDED);

    // Case does not matter, as "_IAP_" and "_iap_" show. A name with both IAP and AD_ROAS counts
    // as AD_ROAS, a bare "ROAS" matches no type, and an empty name means organic.
    const std::pair<const char*, CampaignType> cases[] = {
        {"summer_cpi_test", CampaignType::CPI_CPM},
        {"a_IAP_b_AD_ROAS_", CampaignType::AD_ROAS},
        {"a_iap_b", CampaignType::IAP},
        {"a_CPE_b", CampaignType::CPA_CPE},
        {"ROAS", CampaignType::Unknown},
        {"", CampaignType::Organic},
    };
    for (const auto& [campaign, type] : cases) {
        Velora::UA().UpdateCampaignType(sdk::AdjustAttribution{.campaign = campaign});
        EXPECT_EQ(Velora::UA().GetCampaignType(), type) << campaign;
    }
}

TEST_F(VeloraTest, LaunchesTheReviewOnlyAfterAGoodRequestAndWhileItsHostLives) {
    // Each row gives the SDK settings, whether the host dies right after asking, and how many
    // launches must follow.
    const struct {
        const char* settings;
        bool destroysHost;
        std::size_t launches;
    } cases[] = {
        {"{}", false, 1},
        {"{}", true, 0},
        {R"({"review": {"available": false}})", false, 0},
        {R"({"review": {"fail": ["RequestReviewFlow"]}})", false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.settings);
        SetSdkSettings(each.settings);
        InNewProcess([&] {
            StartKit();
            const Ref<SceneObject> host = SceneObject::Create("Host");
            // The callback asks for the dialog and may destroy the host at once, before the answer
            // to the request arrives. The launch must then not happen.
            host->GetTransform().CallAfter(0.1, [&] {
                Velora::AppStore().ShowRateUsDialog(host->GetTransform());
                if (each.destroysHost) host->Destroy();
            });
            RunSeconds(1);
        });
        // The request goes out once in each case; only the launch depends on the outcome.
        EXPECT_EQ(Calls("review", "RequestReviewFlow").size(), 1u);
        EXPECT_EQ(Calls("review", "LaunchReviewFlow").size(), each.launches);
    }
}

}  // namespace
}  // namespace gobble::velora
