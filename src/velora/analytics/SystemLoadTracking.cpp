/*
 * Notes how far into start-up each engine load phase was reached, in static fields that read 0
 * until their phase has run. Install registers the callbacks, and each stores its pair of times
 * through Take.
 */
#include "velora/analytics/SystemLoadTracking.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "velora/core/TimeUtils.h"
#include "velora/core/Ulid.h"

namespace gobble::velora {
namespace {

// Reads both clocks back to back, so a pair describes practically the same moment.
void Take(float& processTime, float& activityTime) {
    processTime = TimeUtils::GetSecondsSinceProcessStarted();
    activityTime = TimeUtils::GetSecondsSinceUnityPlayerActivityCreation();
}

}  // namespace

void SystemLoadTracking::Install() {
    Engine::On(LoadPhase::SubsystemRegistration, OnSubsystemRegistration);
    Engine::On(LoadPhase::AfterAssembliesLoaded, OnAfterAssembliesLoaded);
    Engine::On(LoadPhase::BeforeSplashScreen, OnBeforeSplashScreen);
    Engine::On(LoadPhase::AfterFirstSceneLoaded, OnRuntimeInitialized);
}

void SystemLoadTracking::OnSubsystemRegistration() {
    Take(SubsystemRegistration, SubsystemRegistrationActivity);
}

void SystemLoadTracking::OnAfterAssembliesLoaded() {
    // The times come first, so that work on the user id does not count towards them.
    Take(AfterAssembliesLoaded, AfterAssembliesLoadedActivity);
    SetupUserId();
}

void SystemLoadTracking::OnBeforeSplashScreen() {
    Take(BeforeSplashScreen, BeforeSplashScreenActivity);
}

void SystemLoadTracking::OnRuntimeInitialized() {
    Take(RuntimeInitialized, RuntimeInitializedActivity);
}

void SystemLoadTracking::SetupUserId() {
    if (Preferences::Has(UserIdKey)) return;
    Preferences::SetString(UserIdKey, Ulid::NewUlid().ToString());
    // Saved at once, because an id lost before saving would be replaced by a different one at the
    // next launch.
    Preferences::Save();
}

}  // namespace gobble::velora
