/*
 * Checks the list, array, sorter and enum helpers, mostly at their edges: indexes past the end,
 * emptied lists, absent values and text that names no enum member. The cases share no state and
 * run without the engine.
 */
#include <deque>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "moxwork/extensions/StringExtension.h"
#include "moxwork/utils/MoxArray.h"
#include "moxwork/utils/MoxEnum.h"
#include "moxwork/utils/MoxSorter.h"

namespace gobble::mox {
namespace {

using testing::ElementsAre;

// Declared out of numeric order, so a listing by value (1, 2, 5) differs from one by declaration.
enum class Mode { Passed = 5, Close = 1, Open = 2 };
ENUM_NAMES(Mode, Passed, Close, Open)

TEST(ListExtension, MissingElementsReadAsTheDefaultAndChangeNothing) {
    std::deque<std::string> names{"a", "b", "c"};
    EXPECT_EQ(ListExtension::Pop(names, 5), "");
    // Index 3 is one past the end. Had this swap or the pop above changed the list, the pops below
    // would not give a, c and b.
    ListExtension::Swap(names, 0, 3);
    EXPECT_EQ(ListExtension::PopFirst(names), "a");
    EXPECT_EQ(ListExtension::PopLast(names), "c");
    EXPECT_EQ(ListExtension::PopRandom(names), "b");
    // The three pops have emptied the list, so all three reads give the empty default.
    EXPECT_EQ(ListExtension::PopFirst(names) + ListExtension::Last(names) + ListExtension::GetRandom(names), "");
}

TEST(ListExtension, ShuffleKeepsItsUnevenOdds) {
    constexpr int kShuffles = 20000;
    std::map<std::string, double> share;
    for (int i = 0; i < kShuffles; ++i) {
        std::string order = "123";
        ListExtension::Shuffle(order);
        share[order] += 1.0 / kShuffles;
    }
    EXPECT_EQ(share.size(), 6u);
    for (const auto& [order, seen] : share) {
        // The odds add up: 2 * 0.25 + 4 * 0.125 = 1. An even shuffle would give 0.167 for each
        // order, which the tolerance of 0.02 rejects on both sides.
        EXPECT_NEAR(seen, order == "132" || order == "312" ? 0.25 : 0.125, 0.02) << order;
    }
}

TEST(MoxArray, MatchesValuesByValueAndObjectsByIdentity) {
    EXPECT_TRUE(MoxArray::Contains(std::vector{1, 3}, 3));
    const std::vector objects{std::make_shared<int>(3)};
    EXPECT_TRUE(MoxArray::Contains(objects, objects[0]));
    EXPECT_FALSE(MoxArray::Contains(objects, std::make_shared<int>(3)));
}

TEST(MoxSorter, SortsEitherWayAndRemovesByValue) {
    MoxSorter<int> sorter;
    for (int key : {2, 1, 3}) sorter.Add(key * 10, static_cast<float>(key));
    sorter.Sort();
    // Index 3 is past the three entries and reads as 0, the default of int.
    EXPECT_THAT((std::vector{sorter[0], sorter[1], sorter[2], sorter[3]}), ElementsAre(10, 20, 30, 0));
    sorter.Remove(20);
    sorter.Remove(99);
    sorter.Sort(MoxSorterOrder::DESC);
    EXPECT_THAT((std::vector{sorter[0], sorter[1], sorter[2]}), ElementsAre(30, 10, 0));
}

TEST(MoxEnum, ListsByValueAndParsesNamesOrNumbers) {
    EXPECT_THAT(MoxEnum::GetStringValues<Mode>(), ElementsAre("Close", "Open", "Passed"));
    EXPECT_EQ(MoxEnum::Parse<Mode>("Open"), Mode::Open);
    // No member has the value 7, yet the number parses, and its name is then its digits.
    EXPECT_EQ(EnumName(MoxEnum::Parse<Mode>("7")), "7");
    EXPECT_EQ(MoxEnum::Parse("open", Mode::Passed), Mode::Passed);
    EXPECT_THROW(MoxEnum::Parse<Mode>("open"), ArgumentError);

    EXPECT_EQ(StringExtension::ToEnum<Mode>("Open"), Mode::Open);
    // ToEnum takes names alone: "2" is the value of Open, but the fallback comes back.
    EXPECT_EQ(StringExtension::ToEnum<Mode>("2", Mode::Close), Mode::Close);
    EXPECT_THAT([] { StringExtension::ToEnum<Mode>("2"); },
                testing::ThrowsMessage<ArgumentError>("Value not found and defaultValue not set."));
}

}  // namespace
}  // namespace gobble::mox
