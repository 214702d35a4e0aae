#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/Reflection.h"
#include "engine/scene/Layers.h"
#include "moxwork/json/MoxJSONArray.h"
#include "moxwork/json/MoxJSONData.h"
#include "moxwork/json/MoxJSONObject.h"
#include "moxwork/utils/MoxEnum.h"

namespace gobble {
struct AssetFile;
}

namespace gobble::mox {

class MoxType;

/// Marks a field for the JSON mapping under a key. Every field in `RECORD_FIELDS` is marked with its own name, unless
/// the record decides otherwise in `static std::optional<JsonFieldAttribute> JsonFieldMark(std::string_view field)`.
class JsonFieldAttribute {
public:
    explicit JsonFieldAttribute(std::string_view aKey) : _key(aKey) {}

    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

/// The way into the JSON model: parses and loads trees, and maps records to flat objects and back.
class MoxJSON {
public:
    /// Null when the text opens no container; throws `MoxJSONError` when it is broken beyond the parser's leniency.
    /// Empty values and bare words (true, false, null) are dropped, key and all.
    static MoxJSONNode Parse(std::string_view aText);

    static MoxJSONNode LoadFromAsText(const AssetFile& aAsset);
    static MoxJSONNode LoadFromAsStream(const AssetFile& aAsset);
    /// The name is that of a file below the asset folder `resources`; its extension may be left out.
    static MoxJSONNode LoadFromResourcesAsText(std::string_view aName);
    static MoxJSONNode LoadFromResourcesAsStream(std::string_view aName);
    static MoxJSONNode LoadFromFileAsText(const std::filesystem::path& aFileName);
    static MoxJSONNode LoadFromFileAsStream(const std::filesystem::path& aFileName);

    /// Null unless the type has been registered with `MoxType`.
    static const MoxType* GetType(std::string_view aFullName);

    /// One entry per marked field; a field whose type has no JSON form is passed over.
    template <class T>
    static std::shared_ptr<MoxJSONObject> Serialize(const T& aRecord) {
        auto object = std::make_shared<MoxJSONObject>();
        ForEachMappedField(aRecord, [&](std::string_view key, const auto& value) { Write(*object, key, value); });
        return object;
    }

    /// A missing key gives its field the neutral value, not the default, and is added to the source; only an
    /// enumeration keeps its value. Throws `MoxJSONError` unless the source is an object, so `Parse` can feed it.
    template <class T>
    static T& Deserialize(const MoxJSONNode& aSource, T& aRecord) {
        ForEachMappedField(aRecord, [&](std::string_view key, auto& value) { Read(*Lookup(aSource, key), value); });
        return aRecord;
    }

private:
    template <class T, class Visitor>
    static void ForEachMappedField(T& aRecord, Visitor aVisit) {
        ForEachField(aRecord, [&]<class V>(std::string_view name, V& value) {
            if constexpr (!requires(MoxJSONItem & node, std::remove_const_t<V> & field) { Read(node, field); }) {
                return;
            } else if constexpr (requires { T::JsonFieldMark(name); }) {
                if (const std::optional<JsonFieldAttribute> mark = T::JsonFieldMark(name)) aVisit(mark->Key(), value);
            } else {
                aVisit(name, value);
            }
        });
    }

    static MoxJSONNode Lookup(const MoxJSONNode& aSource, std::string_view aKey);

    template <class V>
    static MoxJSONNode ToNode(const V& aValue) {
        if constexpr (NamedEnum<V>) {
            return std::make_shared<MoxJSONData>(EnumName(aValue));
        } else {
            return std::make_shared<MoxJSONData>(aValue);
        }
    }

    template <class V>
    static MoxJSONNode ToNode(const std::vector<V>& aValues) {
        auto array = std::make_shared<MoxJSONArray>();
        for (const V& value : aValues) array->Add(ToNode(value));
        return array;
    }

    static MoxJSONNode ToNode(LayerMask aMask);

    // A single value is assigned through the lookup of its key, so a second field of the same key rewrites the text
    // of the first one's node; a list replaces the entry.
    template <class V>
    static void Write(MoxJSONObject& aObject, std::string_view aKey, const V& aValue) {
        Assign(*aObject.Get(aKey), aValue);
    }

    template <class V>
    static void Write(MoxJSONObject& aObject, std::string_view aKey, const std::vector<V>& aValues) {
        aObject.Set(aKey, ToNode(aValues));
    }

    static void Write(MoxJSONObject& aObject, std::string_view aKey, LayerMask aMask) {
        aObject.Set(aKey, ToNode(aMask));
    }

    static void Assign(MoxJSONItem& aNode, const std::string& aValue) { aNode.SetValue(aValue); }
    static void Assign(MoxJSONItem& aNode, int aValue) { aNode.SetAsInt(aValue); }
    static void Assign(MoxJSONItem& aNode, float aValue) { aNode.SetAsFloat(aValue); }
    static void Assign(MoxJSONItem& aNode, bool aValue) { aNode.SetAsBool(aValue); }
    static void Assign(MoxJSONItem& aNode, const Vec2& aValue) { aNode.SetAsVector2(aValue); }
    static void Assign(MoxJSONItem& aNode, const Vec3& aValue) { aNode.SetAsVector3(aValue); }
    static void Assign(MoxJSONItem& aNode, const Quat& aValue) { aNode.SetAsQuaternion(aValue); }
    static void Assign(MoxJSONItem& aNode, const Color& aValue) { aNode.SetAsColor(aValue); }

    template <NamedEnum E>
    static void Assign(MoxJSONItem& aNode, E aValue) {
        aNode.SetValue(EnumName(aValue));
    }

    static void Read(MoxJSONItem& aNode, std::string& aValue) { aValue = aNode.Value(); }
    static void Read(MoxJSONItem& aNode, int& aValue) { aValue = aNode.AsInt(); }
    static void Read(MoxJSONItem& aNode, float& aValue) { aValue = aNode.AsFloat(); }
    static void Read(MoxJSONItem& aNode, bool& aValue) { aValue = aNode.AsBool(); }
    static void Read(MoxJSONItem& aNode, Vec2& aValue) { aValue = aNode.AsVector2(); }
    static void Read(MoxJSONItem& aNode, Vec3& aValue) { aValue = aNode.AsVector3(); }
    static void Read(MoxJSONItem& aNode, Quat& aValue) { aValue = aNode.AsQuaternion(); }
    static void Read(MoxJSONItem& aNode, Color& aValue) { aValue = aNode.AsColor(); }
    static void Read(MoxJSONItem& aNode, LayerMask& aValue);
    static void Read(MoxJSONItem& aNode, std::vector<float>& aValue);
    static void Read(MoxJSONItem& aNode, std::vector<int>& aValue);

    template <NamedEnum E>
    static void Read(MoxJSONItem& aNode, E& aValue) {
        aValue = MoxEnum::Parse(aNode.Value(), aValue);
    }
};

}  // namespace gobble::mox
