#include "moxwork/json/MoxJSONObject.h"

#include <utility>

#include "moxwork/json/MoxJSONBinary.h"
#include "moxwork/json/MoxJSONFactory.h"
#include "moxwork/utils/MoxRandom.h"

namespace gobble::mox {

void MoxJSONObject::Add(std::string_view aKey, const MoxJSONNode& aItem) {
    Set(aKey.empty() ? MoxRandom::GetGuidDefault() : std::string(aKey), aItem);
}

MoxJSONNode MoxJSONObject::Remove(std::string_view aKey) {
    const auto found = _placeOfKey.find(aKey);
    if (found == _placeOfKey.end()) return nullptr;
    const std::size_t place = found->second;
    _placeOfKey.erase(found);
    _vacantPlaces.push_back(place);
    ++_version;
    return std::exchange(_places[place], {}).node;
}

MoxJSONNode MoxJSONObject::Get(std::string_view aKey) {
    if (const auto found = _placeOfKey.find(aKey); found != _placeOfKey.end()) return _places[found->second].node;
    return std::make_shared<MoxJSONFactory>(shared_from_this(), aKey);
}

MoxJSONNode MoxJSONObject::Get(int aIndex) {
    if (const Entry* entry = EntryAt(aIndex)) return entry->node;
    return std::make_shared<MoxJSONFactory>(shared_from_this());
}

void MoxJSONObject::Set(std::string_view aKey, const MoxJSONNode& aItem) {
    Entry entry{std::string(aKey), Require(aItem)};
    entry.node->SetKey(entry.key);
    const auto [found, isNew] = _placeOfKey.try_emplace(entry.key);
    if (isNew) found->second = TakePlace();
    _places[found->second] = std::move(entry);
    ++_version;
}

void MoxJSONObject::Set(int aIndex, const MoxJSONNode& aItem) {
    if (const Entry* entry = EntryAt(aIndex)) Set(entry->key, aItem);
}

std::vector<MoxJSONNode> MoxJSONObject::Children() const {
    std::vector<MoxJSONNode> children;
    for (const Entry& entry : *this) children.push_back(entry.node);
    return children;
}

std::string MoxJSONObject::ToString() const {
    std::string text = "{ ";
    const char* separator = "";
    for (const auto& [key, node] : *this) {
        text += separator + Quote(key) + ": " + node->ToString();
        separator = ", ";
    }
    return text + " }";
}

std::string MoxJSONObject::Export(const std::string& aPrefix) const {
    const std::string indent = aPrefix + kIndent;
    std::string text = "{";
    const char* separator = "\n";
    for (const auto& [key, node] : *this) {
        text += separator + indent + Quote(key) + ": " + node->Export(indent);
        separator = ", \n";
    }
    return text + '\n' + aPrefix + '}';
}

void MoxJSONObject::Serialize(MoxBinaryWriter& aWriter) const {
    aWriter.WriteTag(MoxJSONBinaryTag::Object);
    aWriter.WriteInt(NumChildren());
    for (const auto& [key, node] : *this) {
        aWriter.WriteString(key);
        node->Serialize(aWriter);
    }
}

std::vector<MoxJSONObject::Entry> MoxJSONObject::Entries() const {
    std::vector<Entry> entries = _places;
    std::erase_if(entries, [](const Entry& entry) { return !entry.node; });
    return entries;
}

const MoxJSONObject::Entry* MoxJSONObject::EntryAt(int aIndex) const {
    int position = 0;
    for (const Entry& entry : _places) {
        if (entry.node && position++ == aIndex) return &entry;
    }
    return nullptr;
}

std::size_t MoxJSONObject::TakePlace() {
    if (_vacantPlaces.empty()) {
        _places.emplace_back();
        return _places.size() - 1;
    }
    const std::size_t place = _vacantPlaces.back();
    _vacantPlaces.pop_back();
    return place;
}

}  // namespace gobble::mox
