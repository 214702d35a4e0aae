/*
 * Checks how localized text is chosen: by the device's culture, by an explicit override, and
 * through the component that fills text objects in a scene. Setup installs the table of strings
 * and picks the language at that moment, so the culture has to be set before it. The merging test
 * instead lets the kit load its tables from the built-in and served configurations.
 */
#include "engine/core/Culture.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "velora/KitTest.h"
#include "velora/lumarel/Lumarel.h"
#include "velora/lumarel/LumarelLocalization.h"

namespace gobble::velora {
namespace {

using LocalizationTest = KitTest;

TEST_F(LocalizationTest, FollowsTheDevicesLanguageWhereItIsSupported) {
    StartEngine();
    // Spanish is found under "sp". Swahili and Polish both end in English, but only Polish logs
    // the warning expected below.
    const std::pair<const char*, const char*> cases[] = {
        {"de-DE", "de"}, {"hi-IN", "hi"}, {"zh-TW", "zh"}, {"es", "sp"}, {"sw", "en"}, {"pl-PL", "en"},
    };
    for (const auto& [culture, text] : cases) {
        Culture::SetCurrent(Culture::Named(culture));
        LumarelLocalization::Setup({{.code = "key", .de = "de", .en = "en", .hi = "hi", .sp = "sp", .zh = "zh"}});
        EXPECT_EQ(Lumarel::GetLocalizedText("key"), text) << culture;
    }
    EXPECT_THAT(TakeLog(LogType::Warning),
                testing::ElementsAre("Lanugage: Polish is not supported! Changing to English!"));
}

TEST_F(LocalizationTest, MergesTheTablesOfTheConfigurationsAndFillsPlaceholders) {
    SetBuiltInConfig(
        R"({"localization": [{"code": "kept", "en": "Kept"}, {"code": "score", "en": "old", "de": "alt"}]})");
    // An entry replaces the earlier one of the same code as a whole: the German "alt" is gone, and
    // German gives an empty text below. Codes missing here, such as "kept", survive.
    ServeConfig(R"({"localization": [{"code": "score", "en": "{1} of {2}, {1}, {3}"}]})");
    StartKit();
    // Placeholders count from 1 and may repeat; {3} has no argument and stays as it is.
    EXPECT_EQ(Lumarel::GetLocalizedText("score", "3", "5"), "3 of 5, 3, {3}");
    EXPECT_EQ(Lumarel::GetLocalizedText("absent"), "");

    Lumarel::OverrideLanguage(LumarelLanguages::German);
    EXPECT_EQ(Lumarel::GetLocalizedText("score"), "");
    Lumarel::OverrideLanguage(LumarelLanguages::Polish);
    EXPECT_EQ(Lumarel::GetLocalizedText("kept"), "Kept");
}

TEST_F(LocalizationTest, TheComponentFillsEitherKindOfText) {
    StartEngine();
    // The accented letter shows that the change of case reaches beyond ASCII.
    LumarelLocalization::Setup({{.code = "hello", .en = "Café"}});
    LoadScene(R"(
Label: {RectTransform: {}, Text: {}, LumarelLocalizationText: {key: hello, textTransformation: ToUpper}}
Sign: {WorldText: {}, LumarelLocalizationText: {key: hello, textTransformation: ToLower}}
Bare: {LumarelLocalizationText: {key: hello}}
)");
    RunFrames(1);
    EXPECT_EQ(Get<Text>("Label").text, "CAFÉ");
    EXPECT_EQ(Get<WorldText>("Sign").text, "café");
    EXPECT_THAT(TakeLog(LogType::Error), testing::ElementsAre("No Text component attached!!"));
}

}  // namespace
}  // namespace gobble::velora
