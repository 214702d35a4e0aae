#include "sdk/local/LocalSdks.h"

#include "sdk/local/Answers.h"
#include "sdk/local/LocalAdjust.h"
#include "sdk/local/LocalAmazonAps.h"
#include "sdk/local/LocalAppHarbr.h"
#include "sdk/local/LocalApplovinMax.h"
#include "sdk/local/LocalConsent.h"
#include "sdk/local/LocalFirebase.h"
#include "sdk/local/LocalInAppReview.h"
#include "sdk/local/LocalJava.h"
#include "sdk/local/LocalLumarel.h"

namespace gobble::sdk {

void InstallLocalSdks() {
    Answers::Install();

    Provide<IFirebase>(std::make_shared<LocalFirebase>());
    Provide<IAdjust>(std::make_shared<LocalAdjust>());
    Provide<IInAppReview>(std::make_shared<LocalInAppReview>());
    Provide<ILumarelJava>(std::make_shared<LocalLumarel>());
    Provide<IApplovinMax>(std::make_shared<LocalApplovinMax>());
    Provide<IAmazonAps>(std::make_shared<LocalAmazonAps>());
    Provide<IAppHarbr>(std::make_shared<LocalAppHarbr>());
    Provide<IConsent>(std::make_shared<LocalConsent>());

    // One object serves all three interfaces, so they share one record and one creation time, the
    // one that counts as the activity's start.
    const auto java = std::make_shared<LocalJava>();
    Provide<IJavaTimeUtils>(java);
    Provide<IJavaSystemUtils>(java);
    Provide<IJavaLocale>(java);
}

}  // namespace gobble::sdk
