/*
 * Stores the fields of a record as preference entries and reads them back. Serialize writes an
 * entry per supported field under its key and Deserialize fills a record from them; the tests look
 * at the entries in between or plant damaged ones. Decimal numbers inside texts follow the current
 * culture, so what one culture wrote must be readable under another.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "moxwork/prefs/MoxPlayerPrefs.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

enum class Tab { Ink, Wardrobe };
ENUM_NAMES(Tab, Ink, Wardrobe)

struct Save {
    std::string text = "hello";
    int count = -1;
    float volume = 0.25f;
    std::int64_t ticks = 5'000'000'000;
    bool isOn = true;
    Vec2 point{1.5f, 0.00001f};
    Vec3 place{1, 2, 12345678};
    // Quat takes w first, while the stored text ends with it: 1 2 3 4.
    Quat turn{4, 1, 2, 3};
    Color tint{1, 0.5f, 0, 0.25f};
    Tab tab = Tab::Wardrobe;
    std::vector<std::string> names{"a", "b c"};
    std::vector<float> weights{0.5f, -2};
    std::vector<int> scores{1, -2};
    // DateTime and double have no stored form, so these two fields get no entry.
    DateTime launched;
    double precise = 0.5;

    RECORD_FIELDS(Save, text, count, volume, ticks, isOn, point, place, turn, tint, tab, names, weights, scores,
                  launched, precise)
};

struct Marked {
    int number = 7;
    bool flag = true;
    int unmarked = 3;

    // The two marked fields share one entry: number writes 7, flag then writes its true as 1, and
    // number reads that 1.
    static std::optional<PlayerPrefsAttribute> PlayerPrefsMark(std::string_view field) {
        if (field == "unmarked") return std::nullopt;
        return PlayerPrefsAttribute("shared");
    }

    RECORD_FIELDS(Marked, number, flag, unmarked)
};

using MoxPlayerPrefsTest = EngineTest;

TEST_F(MoxPlayerPrefsTest, WritesEachTypeInItsStoredForm) {
    MoxPlayerPrefs::Serialize(Save{});
    // A bool is stored as an int, and ticks, too large for 32 bits, as text. The color loses its
    // alpha.
    const std::pair<const char*, PreferenceValue> entries[] = {
        {"text", "hello"},       {"count", -1},
        {"volume", 0.25f},       {"isOn", 1},
        {"point", "1.5 1E-05"},  {"place", "1 2 1.234568E+07"},
        {"turn", "1 2 3 4"},     {"tint", "FF8000"},
        {"tab", "Wardrobe"},     {"names", "a|b c"},
        {"weights", "0.5 -2"},   {"scores", "1 -2"},
        {"ticks", "5000000000"},
    };
    for (const auto& [key, value] : entries) EXPECT_EQ(Preferences::Find(key), value) << key;
    EXPECT_FALSE(Preferences::Has("launched"));
    EXPECT_FALSE(Preferences::Has("precise"));
}

TEST_F(MoxPlayerPrefsTest, ReadsBackWhatEitherCultureWrote) {
    Save written{"", 9,  2.5f, -3, false, {-0.5f, 0.00002f}, {3, 2, 1}, {0.5f, 0, 1, 0}, {0, 1, 0, 0}, Tab::Ink,
                 {}, {}, {},   {}, 0};
    // Blanks part the numbers of a vector, which leaves the comma free as a decimal sign, so the
    // four pairs of writer and reader work.
    for (const char* writer : {"en-US", "de-DE"}) {
        Culture::SetCurrent(Culture::Named(writer));
        MoxPlayerPrefs::Serialize(written);
        for (const char* reader : {"en-US", "de-DE"}) {
            Culture::SetCurrent(Culture::Named(reader));
            Save read;
            MoxPlayerPrefs::Deserialize(read);
            EXPECT_EQ(std::tie(read.text, read.count, read.volume, read.ticks, read.isOn, read.tab),
                      std::tie(written.text, written.count, written.volume, written.ticks, written.isOn, written.tab));
            EXPECT_EQ(std::tie(read.point, read.place, read.turn),
                      std::tie(written.point, written.place, written.turn));
            EXPECT_EQ(read.tint, Color(0, 1, 0, 1));
            // An empty list is stored as an empty text, which splits into one empty name; number
            // lists come back empty.
            EXPECT_EQ(read.names, std::vector<std::string>{""});
            EXPECT_TRUE(read.weights.empty() && read.scores.empty());
        }
    }
    EXPECT_EQ(Preferences::GetString("point"), "-0,5 2E-05");
}

TEST_F(MoxPlayerPrefsTest, AbsentEntriesKeepValuesAtTheStoredPrecision) {
    Save save;
    // With no entries, the present values still pass through their stored form: 12345678 keeps
    // seven digits, and the color drops to 8 bits with alpha 1.
    MoxPlayerPrefs::Deserialize(save);
    EXPECT_EQ(std::tie(save.text, save.count, save.isOn, save.tab), std::make_tuple("hello", -1, true, Tab::Wardrobe));
    EXPECT_EQ(save.weights, Save{}.weights);
    EXPECT_EQ(save.place.z, 12345680.0f);
    EXPECT_EQ(save.tint, Color(1, 128 / 255.0f, 0, 1));
}

TEST_F(MoxPlayerPrefsTest, DamagedEntriesAreNeverAnError) {
    Preferences::SetInt("isOn", -3);
    for (const char* key : {"ticks", "tab", "turn", "tint"}) Preferences::SetString(key, "#ink");
    // An unreadable part counts as 0 and a vector ignores surplus parts, so 1 x 3 gives the point
    // (1, 0) and the scores 1, 0, 3.
    for (const char* key : {"scores", "point"}) Preferences::SetString(key, "1 x 3");
    Save save;
    MoxPlayerPrefs::Deserialize(save);
    // An unknown name leaves the tab as it was, while an unreadable number gives 0.
    EXPECT_EQ(std::tie(save.isOn, save.ticks, save.tab), std::make_tuple(false, 0, Tab::Wardrobe));
    EXPECT_EQ(save.turn, Quat(1, 0, 0, 0));
    EXPECT_EQ(save.point, Vec2(1, 0));
    EXPECT_EQ(save.scores, (std::vector{1, 0, 3}));
}

TEST_F(MoxPlayerPrefsTest, ARecordMayChooseItsOwnKeys) {
    Marked record;
    MoxPlayerPrefs::Serialize(record);
    MoxPlayerPrefs::Deserialize(record);
    EXPECT_EQ(record.number, 1) << "the later field wins the shared key";
    EXPECT_FALSE(Preferences::Has("number") || Preferences::Has("unmarked"));
}

}  // namespace
}  // namespace gobble::mox
