#include "moxwork/json/MoxJSONArray.h"

#include <algorithm>

#include "moxwork/json/MoxJSONBinary.h"
#include "moxwork/json/MoxJSONFactory.h"

namespace gobble::mox {

void MoxJSONArray::Add(std::string_view, const MoxJSONNode& aItem) {
    _items.push_back(Require(aItem));
    ++_version;
}

MoxJSONNode MoxJSONArray::Remove(std::string_view aKey) {
    const auto found = std::ranges::find_if(_items, [&](const MoxJSONNode& item) { return item->Key() == aKey; });
    return Remove(static_cast<int>(found - _items.begin()));
}

MoxJSONNode MoxJSONArray::Remove(int aIndex) {
    if (!HasIndex(aIndex)) return nullptr;
    MoxJSONNode removed = std::move(_items[aIndex]);
    _items.erase(_items.begin() + aIndex);
    ++_version;
    return removed;
}

MoxJSONNode MoxJSONArray::Remove(const MoxJSONNode& aItem) {
    return Remove(static_cast<int>(std::ranges::find(_items, aItem) - _items.begin()));
}

MoxJSONNode MoxJSONArray::Get(std::string_view aKey) {
    return std::make_shared<MoxJSONFactory>(shared_from_this(), aKey);
}

MoxJSONNode MoxJSONArray::Get(int aIndex) {
    if (HasIndex(aIndex)) return _items[aIndex];
    return std::make_shared<MoxJSONFactory>(shared_from_this());
}

void MoxJSONArray::Set(std::string_view, const MoxJSONNode& aItem) {
    Add(aItem);
}

void MoxJSONArray::Set(int aIndex, const MoxJSONNode& aItem) {
    if (!HasIndex(aIndex)) {
        Add(aItem);
        return;
    }
    _items[aIndex] = Require(aItem);
    ++_version;
}

std::string MoxJSONArray::ToString() const {
    std::string text = "[ ";
    const char* separator = "";
    for (const MoxJSONNode& item : _items) {
        text += separator + item->ToString();
        separator = ", ";
    }
    return text + " ]";
}

std::string MoxJSONArray::Export(const std::string& aPrefix) const {
    const std::string indent = aPrefix + kIndent;
    std::string text = "[";
    const char* separator = "\n";
    for (const MoxJSONNode& item : _items) {
        text += separator + indent + item->Export(indent);
        separator = ", \n";
    }
    return text + '\n' + aPrefix + ']';
}

void MoxJSONArray::Serialize(MoxBinaryWriter& aWriter) const {
    aWriter.WriteTag(MoxJSONBinaryTag::Array);
    aWriter.WriteInt(NumChildren());
    for (const MoxJSONNode& item : _items) item->Serialize(aWriter);
}

}  // namespace gobble::mox
