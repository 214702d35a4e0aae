#pragma once

#include <functional>
#include <map>

#include "moxwork/json/MoxJSONItem.h"
#include "moxwork/json/MoxJSONIterator.h"

namespace gobble::mox {

/// Nodes filed by key, in order of insertion; a new entry first fills the place that was vacated last.
class MoxJSONObject final : public MoxJSONItem {
public:
    /// A node and the key that this object knows it by.
    struct Entry {
        std::string key;
        MoxJSONNode node;
    };
    using Iterator = MoxJSONIterator<Entry>;

    bool ContainsKey(std::string_view aKey) const { return _placeOfKey.contains(aKey); }

    using MoxJSONItem::Add;
    /// Files the node under a new GUID when the key is empty.
    void Add(std::string_view aKey, const MoxJSONNode& aItem) override;

    using MoxJSONItem::Remove;
    MoxJSONNode Remove(std::string_view aKey) override;

    MoxJSONNode Get(std::string_view aKey) override;
    MoxJSONNode Get(int aIndex) override;
    void Set(std::string_view aKey, const MoxJSONNode& aItem) override;
    /// Does nothing when the position is outside the object.
    void Set(int aIndex, const MoxJSONNode& aItem) override;

    std::vector<MoxJSONNode> Children() const override;
    int NumChildren() const override { return static_cast<int>(_placeOfKey.size()); }
    Iterator begin() const { return {Entries(), _version}; }
    Iterator::End end() const { return {}; }

    std::string ToString() const override;
    std::string Export(const std::string& aPrefix) const override;
    void Serialize(MoxBinaryWriter& aWriter) const override;

private:
    std::vector<Entry> Entries() const;
    const Entry* EntryAt(int aIndex) const;
    std::size_t TakePlace();

    std::vector<Entry> _places;  // a vacant place has no node
    std::vector<std::size_t> _vacantPlaces;
    std::map<std::string, std::size_t, std::less<>> _placeOfKey;
    unsigned _version = 0;
};

}  // namespace gobble::mox
