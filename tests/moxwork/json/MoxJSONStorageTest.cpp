/*
 * Checks the binary format down to its bytes, the refusal of malformed input, and both file forms.
 * HexOf and BytesOf turn a stored tree into readable hex and back, so the expected bytes stand in
 * the tests as text. A node is a tag byte and its content; containers hold a 32-bit little-endian
 * count and then their children, which in objects follow a length-prefixed key.
 */
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/Engine.h"
#include "moxwork/json/MoxJSON.h"
#include "moxwork/json/MoxJSONBinary.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string HexOf(const MoxJSONItem& node) {
    std::ostringstream stream;
    node.SaveToStream(stream);
    const std::string text = stream.str();
    // unsigned char keeps bytes from 80 up from being formatted as negative numbers.
    return fmt::format("{:02X}", fmt::join(std::vector<unsigned char>(text.begin(), text.end()), " "));
}

std::string BytesOf(std::string_view hex) {
    std::string bytes;
    for (const std::string& pair : Strings::Split(hex, ' ')) bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    return bytes;
}

using MoxJSONStorageTest = EngineTest;

TEST_F(MoxJSONStorageTest, WritesTheExactBytes) {
    EXPECT_EQ(HexOf(*MoxJSON::Parse(R"({"a": 5, "b": "x", "d": "1.5", "e": "True"})")),
              "02 04 00 00 00 01 61 04 05 00 00 00 01 62 03 01 78 01 64 07 00 00 C0 3F 01 65 06 01");
    EXPECT_EQ(HexOf(MoxJSONObject()), "02 00 00 00 00");
    EXPECT_EQ(HexOf(MoxJSONArray()), "01 00 00 00 00");
    EXPECT_EQ(HexOf(MoxJSONData("4294967296")), "05 00 00 00 00 00 00 F0 41");
    MoxJSONObject longKey;
    longKey.Add(std::string(200, 'k'), "1");
    // The key length takes seven bits per byte, low bits first: C8 01 is 72 + 1 * 128 = 200.
    EXPECT_THAT(HexOf(longKey), testing::StartsWith("02 01 00 00 00 C8 01 6B"));
    // These stay texts, because a number or bool would be written back differently, 1.50 as 1.5.
    for (const char* text : {"1.50", "007", "true", "5.0"}) EXPECT_EQ(HexOf(MoxJSONData(text)).substr(0, 2), "03");
}

TEST_F(MoxJSONStorageTest, DistrustsTagsSizesAndNesting) {
    std::string deep;
    // Each level is an array with a count of 1, so the nesting goes on until a value ends it.
    for (int level = 0; level < 512; ++level) deep += "01 01 00 00 00 ";
    const auto load = [](const std::string& hex) {
        return MoxJSONItem::LoadFromStream(std::make_unique<std::istringstream>(BytesOf(hex)));
    };
    EXPECT_NO_THROW(load(deep + "06 01"));

    // Counts and lengths are checked against the bytes left: five entries can't fit in the four
    // bytes 01 61 06 01. FF FF FF FF is -1 as a count, and a length may not run past five bytes.
    // The last case opens a 513th container, which fails although it is empty.
    const std::pair<std::string, const char*> cases[] = {
        {"09", "MoxJSON Deserialize: Unknown tag 9"},
        {"00", "MoxJSON Deserialize: Unknown tag 0"},
        {"04 05 00", "end of the stream"},
        {"01 FF FF FF 7F 06 01", "count is larger than the rest of the input"},
        {"02 05 00 00 00 01 61 06 01", "count is larger than the rest of the input"},
        {"03 FF FF FF FF 07 61", "string length is larger than the rest of the input"},
        {"03 02 61", "string length is larger than the rest of the input"},
        {"02 FF FF FF FF", "Negative count"},
        {"03 FF FF FF FF 0F", "Invalid string length"},
        {"03 80 80 80 80 80 00", "Invalid string length"},
        {deep + "01 00 00 00 00", "too deep"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { load(broken.first); }, ThrowsMessage<MoxJSONError>(HasSubstr(broken.second)));
    }
}

TEST_F(MoxJSONStorageTest, FilesRoundTripAndAShorterTreeMayOverwriteALongerOne) {
    const std::filesystem::path binary = Engine::DataFolder() / "new" / "tree.bin";
    const std::filesystem::path text = Engine::DataFolder() / "other" / "tree.txt";
    for (const char* source : {R"({ "a": [ 1, "two\nlines" ], "b": "0.5" })", "[ 1 ]"}) {
        MoxJSON::Parse(source)->SaveToFileAsStream(binary);
        MoxJSON::Parse(source)->SaveToFileAsText(text);
        EXPECT_EQ(MoxJSON::LoadFromFileAsStream(binary)->ToString(), source);
        EXPECT_EQ(MoxJSON::LoadFromFileAsText(text)->ToString(), source);
    }
    // The old tail is still in the binary file; loading works because the reader stops after the
    // first whole tree. The text file is replaced.
    EXPECT_THAT(Files::Read(binary), HasSubstr("lines"));
    EXPECT_EQ(Files::Read(text), "[\n   1\n]\n");
    EXPECT_THAT([] { MoxJSON::LoadFromFileAsText("nowhere.txt"); },
                ThrowsMessage<MoxJSONError>("MoxJSONItem LoadFromTextFile: File `nowhere.txt` not found."));
}

}  // namespace
}  // namespace gobble::mox
