/*
 * Checks the node tree of MoxJSON: placeholders, objects, arrays, queries and conversions. Get on
 * a missing entry of a container hands out a placeholder that knows its place in the tree; writing
 * or reading a value through it is what files a node there. ToString serves to compare a whole
 * tree at once, including entries that must not have appeared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Culture.h"
#include "moxwork/json/MoxJSON.h"
#include "moxwork/json/MoxJSONItem.h"

namespace gobble::mox {
namespace {

// Passes the value on with its own type, so that MoxJSONData picks the matching constructor.
MoxJSONNode Data(const auto& value) {
    return std::make_shared<MoxJSONData>(value);
}

TEST(MoxJSONItem, WritingThroughPlaceholdersBuildsThePath) {
    const auto root = std::make_shared<MoxJSONObject>();
    root->Get("a")->Get("b")->SetAsInt(5);
    // A numeric Get makes the missing node an array, a text key an object. Positions past the end
    // append, so 3 and 9 become the first and second element.
    root->Get("list")->Get(3)->SetValue("x");
    root->Get("list")->Get(9)->SetAsBool(true);
    root->Get("c")->Set("d", Data(1));
    root->Get("e")->Set(4, Data(2));
    EXPECT_EQ(root->ToString(), R"({ "a": { "b": 5 }, "list": [ "x", "True" ], "c": { "d": 1 }, "e": [ 2 ] })");
}

TEST(MoxJSONItem, ReadingThroughAPlaceholderFilesTheNeutralValueOnce) {
    const auto root = std::make_shared<MoxJSONObject>();
    const MoxJSONNode missing = root->Get("i");
    EXPECT_TRUE(MoxJSONItem::IsNull(missing));
    EXPECT_FALSE(root->HasChildren());

    // The read files a 0 under i and uses up the placeholder, so the SetAsInt(7) after it changes
    // nothing.
    EXPECT_EQ(missing->AsInt(), 0);
    missing->SetAsInt(7);
    EXPECT_FALSE(root->Get("b")->AsBool());
    EXPECT_EQ(root->Get("q")->AsQuaternion(), Quat(1, 0, 0, 0));
    EXPECT_EQ(root->Get("l")->AsArray()->NumChildren(), 0);
    EXPECT_EQ(root->ToString(), R"({ "i": 0, "b": "False", "q": "", "l": [  ] })");
    EXPECT_FALSE(MoxJSONItem::IsNull(root->Get("i")));
    // A data node has no children to give, so this is null and not a placeholder.
    EXPECT_EQ(root->Get("i")->Get("deeper"), nullptr);
}

TEST(MoxJSONItem, ObjectReplacesInPlaceAndRefillsTheLastVacatedPlace) {
    const MoxJSONNode root = MoxJSON::Parse(R"({"a": 1, "b": 2, "c": 3, "d": 4})");
    root->Remove("a");
    EXPECT_EQ(root->Remove("c")->AsInt(), 3);
    EXPECT_EQ(root->Remove(0), nullptr);
    // Counts the entries still present, b and d, so 1 reaches d; 2 lies past them and adds
    // nothing.
    root->Set(1, Data(40));
    root->Set(2, Data(-1));
    // x takes the place that c left last and y the one a left; z finds none free and goes to the
    // end, while b is replaced where it stands.
    for (const char* key : {"x", "y", "z", "b"}) root->Add(key, "9");
    EXPECT_EQ(root->ToString(), R"({ "y": 9, "b": 9, "x": 9, "d": 40, "z": 9 })");
    EXPECT_EQ(root->Get(3)->Key(), "d");
}

TEST(MoxJSONItem, KeylessNodesOfAnObjectGetDistinctGuids) {
    const auto root = std::make_shared<MoxJSONObject>();
    root->Add(Data(1));
    root->Add(Data(2));
    ASSERT_EQ(root->NumChildren(), 2);
    EXPECT_THAT(root->Get(1)->Key(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(MoxJSONItem, ArrayReplacesInsideAppendsOutsideAndRemovesThreeWays) {
    const MoxJSONNode array = MoxJSON::Parse("[1, 2, 3]");
    array->Set(1, Data(20));
    array->Set(7, Data(4));
    array->Set(-1, Data(5));
    EXPECT_EQ(array->ToString(), "[ 1, 20, 3, 4, 5 ]");

    // From 1 20 3 4 5, the key takes out the 3, the node the 1 and the position the 5.
    array->Get(2)->SetKey("third");
    array->Remove("third");
    array->Remove(array->Get(0));
    array->Remove(2);
    EXPECT_EQ(array->Remove(2), nullptr);
    // Nodes are found by identity: a new node with the same value doesn't match.
    EXPECT_EQ(array->Remove(Data(20)), nullptr);
    EXPECT_EQ(array->ToString(), "[ 20, 4 ]");
}

TEST(MoxJSONItem, ChangingAContainerDuringItsWalkIsAnError) {
    const auto array = MoxJSON::Parse("[1, 2]")->AsArray();
    EXPECT_THROW(for (const MoxJSONNode& element : *array) array->Remove(element), InvalidOperationError);
    const auto object = MoxJSON::Parse(R"({"a": 1})")->AsObject();
    // One entry is enough: the error comes even when the walk is at its last entry.
    EXPECT_THROW(for (const auto& entry : *object) object->Add("b", entry.node), InvalidOperationError);
}

TEST(MoxJSONItem, QueryTakesNumbersAsPositionsAndCreatesNothing) {
    const std::string text = R"({ "items": [ { "name": "a" }, { "name": "b" } ] })";
    const MoxJSONNode root = MoxJSON::Parse(text);
    EXPECT_EQ(root->Query("items.1.name")->Value(), "b");
    EXPECT_EQ(root->Query("0.0.0")->Value(), "a");
    for (const char* path : {"items.9", "nothing.x", "items.0.name.more"}) EXPECT_FALSE(root->QueryCheck(path)) << path;
    EXPECT_EQ(root->ToString(), text);
}

TEST(MoxJSONItem, ConversionsNeverFail) {
    EXPECT_TRUE(Data(" TRUE ")->AsBool());
    EXPECT_FALSE(Data("1")->AsBool());
    EXPECT_EQ(Data("5.0")->AsInt(), 0);
    EXPECT_EQ(Data(" -12 ")->AsInt(), -12);
    // A comma serves as decimal sign and the minus may trail.
    EXPECT_EQ(Data("2,5-")->AsFloat(), -2.5f);
    EXPECT_EQ(Data("5")->AsVector2(), Vec2(0, 0));
    EXPECT_EQ(Data("#zz")->AsColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(Data("00FF00")->AsColor(), Color(0, 1, 0, 1));

    // Colors are kept as eight hex digits, so 0.5 comes back as 128/255.
    const MoxJSONNode color = Data(Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(color->Value(), "FF800040");
    EXPECT_EQ(color->AsColor(), Color(1, 128 / 255.0f, 0, 64 / 255.0f));
}

TEST(MoxJSONItem, FloatsReadBackAcrossCultures) {
    Culture::SetCurrent(Culture::Named("de-DE"));
    const MoxJSONNode vector = Data(Vec3(1.5f, 0.00001f, 12345678.0f));
    const MoxJSONNode wide = Data(1.25e-20);
    EXPECT_EQ(vector->Value(), "1,5 1E-05 1,234568E+07");
    // The texts stay as de-DE wrote them; the loop changes just the reading culture. Floats keep
    // seven digits, which turns 12345678 into 12345680.
    for (const char* culture : {"de-DE", "en-US"}) {
        Culture::SetCurrent(Culture::Named(culture));
        EXPECT_EQ(vector->AsVector3(), Vec3(1.5f, 0.00001f, 12345680.0f));
        EXPECT_EQ(wide->AsDouble(), 1.25e-20);
    }
}

}  // namespace
}  // namespace gobble::mox
