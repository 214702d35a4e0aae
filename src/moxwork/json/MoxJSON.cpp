#include "moxwork/json/MoxJSON.h"

#include <sstream>

#include "engine/scene/Assets.h"
#include "moxwork/utils/MoxLayerMask.h"
#include "moxwork/utils/MoxType.h"

namespace gobble::mox {
namespace {

constexpr const char* kResourceFolder = "resources";

AssetFile LocateResource(std::string_view name) {
    const std::filesystem::path wanted = std::filesystem::path(kResourceFolder) / name;
    for (const std::string& asset : Assets::List(kResourceFolder)) {
        if (asset == wanted || std::filesystem::path(asset).replace_extension() == wanted) return Assets::Locate(asset);
    }
    throw MoxJSONError("MoxJSON: Resource `" + std::string(name) + "` not found.");
}

template <class V>
std::vector<V> ReadElements(MoxJSONItem& node, V (MoxJSONItem::*read)()) {
    const std::shared_ptr<MoxJSONArray> array = node.AsArray();
    if (!array) throw MoxJSONError("MoxJSON Deserialize: `" + node.Key() + "` is not an array.");
    std::vector<V> values;
    for (const MoxJSONNode& element : *array) values.push_back(((*element).*read)());
    return values;
}

}  // namespace

MoxJSONNode MoxJSON::LoadFromAsText(const AssetFile& aAsset) {
    return Parse(aAsset.Read());
}

MoxJSONNode MoxJSON::LoadFromAsStream(const AssetFile& aAsset) {
    return MoxJSONItem::LoadFromStream(std::make_unique<std::istringstream>(aAsset.Read()));
}

MoxJSONNode MoxJSON::LoadFromResourcesAsText(std::string_view aName) {
    return LoadFromAsText(LocateResource(aName));
}

MoxJSONNode MoxJSON::LoadFromResourcesAsStream(std::string_view aName) {
    return LoadFromAsStream(LocateResource(aName));
}

MoxJSONNode MoxJSON::LoadFromFileAsText(const std::filesystem::path& aFileName) {
    return MoxJSONItem::LoadFromFileAsText(aFileName);
}

MoxJSONNode MoxJSON::LoadFromFileAsStream(const std::filesystem::path& aFileName) {
    return MoxJSONItem::LoadFromFileAsStream(aFileName);
}

const MoxType* MoxJSON::GetType(std::string_view aFullName) {
    return MoxType::Find(aFullName);
}

MoxJSONNode MoxJSON::Lookup(const MoxJSONNode& aSource, std::string_view aKey) {
    if (!std::dynamic_pointer_cast<MoxJSONObject>(aSource)) {
        throw MoxJSONError("MoxJSON Deserialize: The source is not an object.");
    }
    return aSource->Get(aKey);
}

MoxJSONNode MoxJSON::ToNode(LayerMask aMask) {
    return ToNode(MoxLayerMask::MaskToNames(aMask));
}

void MoxJSON::Read(MoxJSONItem& aNode, LayerMask& aValue) {
    aValue = MoxLayerMask::NamesToMask(ReadElements(aNode, &MoxJSONItem::Value));
}

void MoxJSON::Read(MoxJSONItem& aNode, std::vector<float>& aValue) {
    aValue = ReadElements(aNode, &MoxJSONItem::AsFloat);
}

void MoxJSON::Read(MoxJSONItem& aNode, std::vector<int>& aValue) {
    aValue = ReadElements(aNode, &MoxJSONItem::AsInt);
}

}  // namespace gobble::mox
