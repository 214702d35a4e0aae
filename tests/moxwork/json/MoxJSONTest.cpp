/*
 * Maps records to JSON objects and back by their listed fields, and loads JSON from resources.
 * Record mixes kinds of fields that the mapping handles with ticks, a 64-bit number it leaves out.
 * Its defaults are mostly not neutral, so a field that reading has cleared can be told from one it
 * left alone.
 */
#include "moxwork/json/MoxJSON.h"
#include "moxwork/utils/MoxLayerMask.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

enum class Mode { Close = 1, Passed = 5 };
ENUM_NAMES(Mode, Close, Passed)

struct Record {
    int index = 5;
    std::string scene = "Start";
    Mode mode = Mode::Close;
    bool isSolved = true;
    float speed = 1;
    Vec2 point{1, 1};
    Color tint;
    LayerMask layers = LayerMask::Of(0);
    std::vector<float> weights{1};
    std::vector<int> scores{1};
    std::int64_t ticks = 9;

    bool operator==(const Record&) const = default;
    RECORD_FIELDS(Record, index, scene, mode, isSolved, speed, point, tint, layers, weights, scores, ticks)
};

struct Marked {
    int first = 1;
    int unmarked = 2;
    int last = 3;

    // Gives the key for a field, or nullopt to leave it out. first and last share a key, so last
    // overwrites the 1 with 3, and reading then puts 3 into first.
    static std::optional<JsonFieldAttribute> JsonFieldMark(std::string_view field) {
        if (field == "unmarked") return std::nullopt;
        return JsonFieldAttribute("shared");
    }

    RECORD_FIELDS(Marked, first, unmarked, last)
};

using MoxJSONTest = EngineTest;

TEST_F(MoxJSONTest, MapsARecordToItsExactTextAndBack) {
    // The layers come out in mask order, not in the order named here, since a mask keeps none.
    const Record written{-3,       "",        Mode::Passed, false,
                         0.00001f, {1.5f, 2}, {1, 0, 0, 0}, MoxLayerMask::NamesToMask({"Sand", "UI"}),
                         {},       {4, -5}};
    const std::string text = MoxJSON::Serialize(written)->ToString();
    EXPECT_EQ(text, R"({ "index": -3, "scene": "", "mode": "Passed", "isSolved": "False", "speed": "1E-05", )"
                    R"("point": "1.5 2", "tint": "FF000000", "layers": [ "UI", "Sand" ], "weights": [  ], )"
                    R"("scores": [ 4, -5 ] })");
    Record read;
    EXPECT_EQ(MoxJSON::Deserialize(MoxJSON::Parse(text), read), written);
}

TEST_F(MoxJSONTest, MissingKeysGiveNeutralValuesAndOnlyEnumerationsKeepTheirs) {
    // The lowercase name matches no enumerator, so mode keeps Close.
    const MoxJSONNode source = MoxJSON::Parse(R"({"mode": "passed"})");
    Record read;
    EXPECT_EQ(MoxJSON::Deserialize(source, read), (Record{0, "", Mode::Close, false, 0, {0, 0}, kClear, {}, {}, {}}));
    // Reading went through placeholders, which filed the neutral values in the source; ticks was
    // not asked for.
    EXPECT_EQ(source->Query("index")->Value(), "0");
    EXPECT_FALSE(source->QueryCheck("ticks"));
}

TEST_F(MoxJSONTest, RefusesASourceOfTheWrongShape) {
    Record read;
    for (const char* text : {"garbage", "[1]", R"({"index": 7, "weights": 1})"}) {
        EXPECT_THROW(MoxJSON::Deserialize(MoxJSON::Parse(text), read), MoxJSONError) << text;
    }
    // Fields are filled in order without rollback: index was set before weights failed.
    EXPECT_EQ(read.index, 7);
}

TEST_F(MoxJSONTest, ARecordMayChooseItsOwnKeys) {
    Marked record;
    const auto object = MoxJSON::Serialize(record);
    EXPECT_EQ(object->ToString(), R"({ "shared": 3 })");
    EXPECT_EQ(MoxJSON::Deserialize(object, record).first, 3);
}

TEST_F(MoxJSONTest, LoadsResourcesWithOrWithoutTheirExtension) {
    WriteAsset("resources/trees/Text.json", "[1]");
    // 06 is the tag of a bool, and 02 reads as True just like 01.
    WriteAsset("resources/Binary.bytes", "\x06\x02");
    EXPECT_EQ(MoxJSON::LoadFromResourcesAsText("trees/Text")->ToString(), "[ 1 ]");
    EXPECT_EQ(MoxJSON::LoadFromResourcesAsStream("Binary.bytes")->Value(), "True");
    EXPECT_THROW(MoxJSON::LoadFromResourcesAsText("../layers.yaml"), MoxJSONError);
}

}  // namespace
}  // namespace gobble::mox
