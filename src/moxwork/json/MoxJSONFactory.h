#pragma once

#include <optional>

#include "moxwork/json/MoxJSONItem.h"

namespace gobble::mox {

/// Stands in for a node that a lookup did not find; the first read or write through it creates that node.
class MoxJSONFactory final : public MoxJSONItem {
public:
    explicit MoxJSONFactory(MoxJSONNode aParent) : _parent(std::move(aParent)) {}
    MoxJSONFactory(MoxJSONNode aParent, std::string_view aKey) : _parent(std::move(aParent)), _missingKey(aKey) {}

    bool Equals(const MoxJSONNode& other) const override { return !other || other.get() == this; }

    using MoxJSONItem::Add;
    void Add(const MoxJSONNode& aItem) override;
    void Add(std::string_view aKey, const MoxJSONNode& aItem) override;

    MoxJSONNode Get(std::string_view aKey) override;
    MoxJSONNode Get(int aIndex) override;
    void Set(std::string_view aKey, const MoxJSONNode& aItem) override { Add(aKey, aItem); }
    void Set(int, const MoxJSONNode& aItem) override { Add(aItem); }

    std::string Value() override;
    void SetValue(std::string aText) override;
    int AsInt() override;
    float AsFloat() override { return static_cast<float>(AsInt()); }
    double AsDouble() override { return AsInt(); }
    bool AsBool() override;
    std::shared_ptr<MoxJSONObject> AsObject() override;
    std::shared_ptr<MoxJSONArray> AsArray() override;

    std::string ToString() const override { return "MoxJSONFactory"; }
    std::string Export(const std::string&) const override { return ""; }

private:
    /// Only the first call has an effect.
    void Attach(const MoxJSONNode& aNode);

    MoxJSONNode _parent;
    std::optional<std::string> _missingKey;
};

}  // namespace gobble::mox
