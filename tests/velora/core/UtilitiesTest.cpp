/*
 * Pins down the edge cases of the small helpers: JSON parsing, ULIDs, time and device queries,
 * shell commands and service endpoints. The JSON tests are pure calls and need no engine. Where a
 * clock, the Java side or an asset matters, the engine is started first, and SDK settings or asset
 * files are put in place before that start so that it meets them.
 */
#include "engine/core/JsonDepth.h"
#include "velora/KitTest.h"
#include "velora/core/ApplicationUtils.h"
#include "velora/core/ServiceEndpoints.h"
#include "velora/core/TimeUtils.h"
#include "velora/core/Ulid.h"
#include "velora/core/VeloraUtils.h"
#include "velora/lumarel/LumarelRemoteJSONConfig.h"

namespace gobble::velora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using KitUtilitiesTest = KitTest;

// Walks of a document recurse, so one that nests without end would run out of stack wherever it is copied or written.
TEST(JsonValueTest, NestingIsReadUpToTheLimitAndRefusedBeyondIt) {
    // A depth of 2 gives "[[]]". The writer adds no spaces, so the same text serves as input and
    // as expected output.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(JsonValue::Parse(nested(kMaxJsonDepth)).ToString(), nested(kMaxJsonDepth));
    for (const int depth : {kMaxJsonDepth + 1, 100'000}) {
        EXPECT_THAT([&] { JsonValue::Parse(R"({"game_config": {"x": )" + nested(depth) + "}}"); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr("nests deeper than 100 levels")));
    }
}

// Each odd text is either read, as the value written here, or refused with an error: none is left undefined.
TEST(JsonValueTest, OddTextsAreReadOrRefused) {
    // A null second member means that the text must be refused; otherwise it is how "a" is written
    // back. Too large an exponent is an error, but too small a one reads as 0.0. One past the
    // signed 64-bit maximum keeps its digits, whereas one below the minimum becomes a double and
    // loses precision. A leading byte order mark is skipped, and the last of two equal keys wins.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"a": 1e400})", nullptr},
        {R"({"a": 9223372036854775807})", "9223372036854775807"},
        {R"({"a": 9223372036854775808})", "9223372036854775808"},
        {R"({"a": -9223372036854775809})", "-9.223372036854776e+18"},
        {R"({"a": 1e-400})", "0.0"},
        {"{\"a\": \"\xff\"}", nullptr},
        {"{\"a\": \"\xed\xa0\x80\"}", nullptr},
        {R"({"a": "x\u0000y"})", R"("x\u0000y")"},
        {std::string("{\"a\": \"x\0y\"}", 11), nullptr},
        {"\xef\xbb\xbf{\"a\": 1}", "1"},
        {R"({"a": 1, "a": 2})", "2"},
    };
    for (const auto& [text, read] : cases) {
        if (read) {
            EXPECT_EQ(JsonValue::Parse(text)["a"].ToString(), read) << text;
        } else {
            EXPECT_THROW(JsonValue::Parse(text), JsonError) << text;
        }
    }
    // The number can be written back exactly, yet has no signed 64-bit value to return.
    EXPECT_EQ(JsonValue::Parse(R"({"a": 9223372036854775808})")["a"].AsInteger(), std::nullopt);
}

// A double past the range of a float field has no float to become.
TEST(JsonValueTest, ARecordRefusesANumberPastTheRangeOfItsField) {
    const auto read = [](std::string_view number) {
        // Doubled braces are fmt's escape for single ones, so "3.5e38" becomes {"after_start":
        // 3.5e38}.
        return VeloraUtils::FromJson<LumarelAdsConfig>(fmt::format(R"({{"after_start": {}}})", number)).after_start;
    };
    // The largest float is about 3.4028e38, so 3.4e38 still fits and 3.5e38 does not. A number too
    // small for a float is no error and ends as zero.
    EXPECT_EQ(read("3.4e38"), 3.4e38f);
    EXPECT_EQ(read("-1e-300"), 0.0f);
    for (const char* number : {"3.5e38", "-1e300"}) {
        EXPECT_THAT([&] { read(number); }, testing::ThrowsMessage<JsonError>("after_start is out of range")) << number;
    }
}

TEST_F(KitUtilitiesTest, UlidsSortByTimeAndSurviveTheirText) {
    StartEngine();
    const Ulid earlier = Ulid::NewUlid();
    EXPECT_NE(Ulid::NewUlid(), earlier);
    // The frame moves the clock on. Only the first ten characters are compared, since they hold
    // the time in a ULID and the rest does not sort.
    RunFrames(1);
    EXPECT_LT(earlier.ToString().substr(0, 10), Ulid::NewUlid().ToString().substr(0, 10));
    EXPECT_EQ(Ulid::Parse(earlier.ToString()), earlier);

    // The last two bytes are 0x041F = 1055 = 1 * 1024 + 0 * 32 + 31, which base 32 writes as
    // "10Z".
    const Ulid known({0x01, 0x56, 0x3D, 0xF3, 0x64, 0x81, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x1F});
    EXPECT_EQ(known.ToString(), "01ARYZ6S41000000000000010Z");
    EXPECT_EQ(Ulid::Parse("01aryz6s41000000000000010z"), known);
    // "U" is not in the ULID alphabet, and 26 characters of 5 bits make 130, so a first character
    // above 7 would overflow the 128 bits.
    for (const char* text : {"", "01ARYZ6S41000000000000010U", "80000000000000000000000000"}) {
        EXPECT_EQ(Ulid::Parse(text), std::nullopt) << text;
    }
}

TEST_F(KitUtilitiesTest, OnlyTheLanguageHelperPassesOnAJavaFailure) {
    SetSdkSettings(R"({"java": {"fail": ["*"]}})");
    StartEngine();
    // After a second of running, a zero can only be the fallback and not a true reading.
    RunSeconds(1);
    EXPECT_EQ(TimeUtils::GetSecondsSinceProcessStarted(), 0);
    EXPECT_EQ(TimeUtils::GetSecondsSinceUnityPlayerActivityCreation(), 0);
    EXPECT_EQ(ApplicationUtils::GetDevicePerformanceClass(), "Unknown");
    EXPECT_THROW(ApplicationUtils::GetSystemLanguage(), Error);
    // The list is exact: the performance class falls back to "Unknown" without an error line.
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(StartsWith("[TimeUtils] GetSecondsSinceProcessStarted  java."),
                            StartsWith("[TimeUtils] GetSecondsSinceUnityPlayerActivityCreation java.")));
}

TEST_F(KitUtilitiesTest, ExecHandsTheWholeCommandToTheShell) {
    // The double space, the quotes and the pipe survive only if the command reaches the shell
    // unsplit. The newlines after both echoes are missing from the result.
    EXPECT_EQ(VeloraUtils::Exec(R"(echo "a  b"; echo 'c"d' | cat)"), R"(a  bc"d)");
}

TEST_F(KitUtilitiesTest, HostsUseHttpsAndABrokenEndpointsFileDoesNotLeakTheToken) {
    EXPECT_EQ(ServiceEndpoints::Url("example.test", "/info"), "https://example.test/info");

    // The text breaks off inside the string, so parsing fails; the one error line must not quote
    // what was read.
    WriteAsset("resources/ServiceEndpoints.json", R"({"appToken": "secret)");
    StartEngine();
    EXPECT_EQ(ServiceEndpoints::Current().appToken, "");
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(testing::Not(testing::HasSubstr("secret"))));
}

}  // namespace
}  // namespace gobble::velora
