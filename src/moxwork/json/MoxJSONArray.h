#pragma once

#include "moxwork/json/MoxJSONItem.h"
#include "moxwork/json/MoxJSONIterator.h"

namespace gobble::mox {

/// An ordered list of nodes. Adding or setting by key appends, and leaves the node's own key alone.
class MoxJSONArray final : public MoxJSONItem {
public:
    using Iterator = MoxJSONIterator<MoxJSONNode>;

    using MoxJSONItem::Add;
    void Add(std::string_view aKey, const MoxJSONNode& aItem) override;

    MoxJSONNode Remove(std::string_view aKey) override;
    MoxJSONNode Remove(int aIndex) override;
    MoxJSONNode Remove(const MoxJSONNode& aItem) override;

    MoxJSONNode Get(std::string_view aKey) override;
    MoxJSONNode Get(int aIndex) override;
    void Set(std::string_view aKey, const MoxJSONNode& aItem) override;
    /// Appends when the position is outside the array.
    void Set(int aIndex, const MoxJSONNode& aItem) override;

    std::vector<MoxJSONNode> Children() const override { return _items; }
    int NumChildren() const override { return static_cast<int>(_items.size()); }
    Iterator begin() const { return {_items, _version}; }
    Iterator::End end() const { return {}; }

    std::string ToString() const override;
    std::string Export(const std::string& aPrefix) const override;
    void Serialize(MoxBinaryWriter& aWriter) const override;

private:
    bool HasIndex(int aIndex) const { return aIndex >= 0 && aIndex < NumChildren(); }

    std::vector<MoxJSONNode> _items;
    unsigned _version = 0;
};

}  // namespace gobble::mox
