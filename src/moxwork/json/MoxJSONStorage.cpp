// The savers and loaders of MoxJSONItem.

#include <fstream>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "moxwork/json/MoxJSON.h"
#include "moxwork/json/MoxJSONArray.h"
#include "moxwork/json/MoxJSONBinary.h"
#include "moxwork/json/MoxJSONData.h"
#include "moxwork/json/MoxJSONObject.h"

namespace gobble::mox {
namespace {

MoxJSONNode ReadNode(MoxBinaryReader& reader, std::size_t depth);

std::size_t Deeper(std::size_t depth) {
    if (depth >= MoxJSONItem::kMaxDepth) throw MoxJSONError("MoxJSON Deserialize: Nesting is too deep.");
    return depth + 1;
}

MoxJSONNode ReadArray(MoxBinaryReader& reader, std::size_t depth) {
    auto array = std::make_shared<MoxJSONArray>();
    for (int left = reader.ReadCount(); left > 0; --left) array->Add(ReadNode(reader, depth));
    return array;
}

MoxJSONNode ReadObject(MoxBinaryReader& reader, std::size_t depth) {
    auto object = std::make_shared<MoxJSONObject>();
    for (int left = reader.ReadCount(); left > 0; --left) {
        const std::string key = reader.ReadString();
        object->Add(key, ReadNode(reader, depth));
    }
    return object;
}

MoxJSONNode ReadNode(MoxBinaryReader& reader, std::size_t depth) {
    const std::uint8_t tag = reader.ReadByte();
    switch (static_cast<MoxJSONBinaryTag>(tag)) {
        case MoxJSONBinaryTag::Array: return ReadArray(reader, Deeper(depth));
        case MoxJSONBinaryTag::Object: return ReadObject(reader, Deeper(depth));
        case MoxJSONBinaryTag::Value: return std::make_shared<MoxJSONData>(reader.ReadString());
        case MoxJSONBinaryTag::IntValue: return std::make_shared<MoxJSONData>(reader.ReadInt());
        case MoxJSONBinaryTag::DoubleValue: return std::make_shared<MoxJSONData>(reader.ReadDouble());
        case MoxJSONBinaryTag::BoolValue: return std::make_shared<MoxJSONData>(reader.ReadByte() != 0);
        case MoxJSONBinaryTag::FloatValue: return std::make_shared<MoxJSONData>(reader.ReadFloat());
    }
    throw MoxJSONError("MoxJSON Deserialize: Unknown tag " + std::to_string(tag));
}

}  // namespace

void MoxJSONItem::SaveToStream(std::ostream& aStream) const {
    MoxBinaryWriter writer(aStream);
    Serialize(writer);
    if (!aStream.flush()) throw MoxJSONError("MoxJSONItem: Cannot write to the stream.");
}

void MoxJSONItem::SaveToFileAsStream(const std::filesystem::path& aFileName) const {
    if (aFileName.has_parent_path()) std::filesystem::create_directories(aFileName.parent_path());
    // Opening for reading as well is what keeps a file from being truncated, but it does not create one.
    const std::ios::openmode mode = std::filesystem::exists(aFileName) ? std::ios::in : std::ios::trunc;
    std::ofstream file(aFileName, mode | std::ios::binary);
    if (!file) throw MoxJSONError("MoxJSONItem: Cannot write `" + aFileName.string() + "`.");
    SaveToStream(file);
}

void MoxJSONItem::SaveToFileAsText(const std::filesystem::path& aFileName) const {
    Files::Replace(aFileName, Export("") + '\n');
}

std::string MoxJSONItem::SaveToBase64() const {
    std::ostringstream bytes;
    SaveToStream(bytes);
    return Strings::ToBase64(bytes.view());
}

MoxJSONNode MoxJSONItem::Deserialize(MoxBinaryReader& aReader) {
    return ReadNode(aReader, 0);
}

MoxJSONNode MoxJSONItem::LoadFromStream(std::unique_ptr<std::istream> aStream) {
    MoxBinaryReader reader(*aStream);
    return Deserialize(reader);
}

MoxJSONNode MoxJSONItem::LoadFromFileAsStream(const std::filesystem::path& aFileName) {
    return LoadFromStream(std::make_unique<std::istringstream>(Files::Read(aFileName)));
}

MoxJSONNode MoxJSONItem::LoadFromFileAsText(const std::filesystem::path& aFileName) {
    if (!Files::Exists(aFileName)) {
        throw MoxJSONError("MoxJSONItem LoadFromTextFile: File `" + aFileName.string() + "` not found.");
    }
    std::string text = Files::Read(aFileName);
    std::erase_if(text, [](char character) { return character == '\r' || character == '\n'; });
    return MoxJSON::Parse(text);
}

MoxJSONNode MoxJSONItem::LoadFromBase64(std::string_view aText) {
    std::optional<std::string> bytes = Strings::FromBase64(aText);
    if (!bytes) throw MoxJSONError("MoxJSONItem LoadFromBase64: The text is not Base64.");
    return LoadFromStream(std::make_unique<std::istringstream>(std::move(*bytes)));
}

}  // namespace gobble::mox
