#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace gobble::mox {

class MoxBinaryReader;
class MoxBinaryWriter;
class MoxJSONArray;
class MoxJSONItem;
class MoxJSONObject;

/// Nodes are shared by containers and callers, so they are always made with `std::make_shared`.
using MoxJSONNode = std::shared_ptr<MoxJSONItem>;

/// Input that is not a tree, or a tree that cannot be loaded, saved or mapped.
class MoxJSONError : public Error {
public:
    using Error::Error;
};

/// Base of all JSON nodes. A value is held as text and converted on demand; a text that does not convert reads as zero.
class MoxJSONItem : public std::enable_shared_from_this<MoxJSONItem> {
public:
    /// Deepest nesting of containers that the readers accept.
    static constexpr std::size_t kMaxDepth = 512;

    MoxJSONItem() = default;
    MoxJSONItem(const MoxJSONItem&) = delete;
    MoxJSONItem& operator=(const MoxJSONItem&) = delete;
    virtual ~MoxJSONItem() = default;

    /// True for no node and for the placeholder of a failed lookup.
    static bool IsNull(const MoxJSONNode& node) { return !node || node->Equals(nullptr); }
    virtual bool Equals(const MoxJSONNode& other) const { return other.get() == this; }
    std::size_t GetHashCode() const;

    virtual void Add(const MoxJSONNode& aItem);
    virtual void Add(std::string_view aKey, const MoxJSONNode& aItem);
    void Add(std::string_view aKey, std::string aText);

    /// Each returns the node that it took out, or null.
    virtual MoxJSONNode Remove(std::string_view aKey);
    virtual MoxJSONNode Remove(int aIndex);
    virtual MoxJSONNode Remove(const MoxJSONNode& aItem);

    /// A container answers a failed lookup with a placeholder (`MoxJSONFactory`); a value node answers null.
    virtual MoxJSONNode Get(std::string_view aKey);
    virtual MoxJSONNode Get(int aIndex);
    virtual void Set(std::string_view aKey, const MoxJSONNode& aItem);
    virtual void Set(int aIndex, const MoxJSONNode& aItem);

    virtual std::vector<MoxJSONNode> Children() const { return {}; }
    virtual int NumChildren() const { return 0; }
    bool HasChildren() const { return NumChildren() > 0; }

    /// Follows a path such as "items.1.name", in which a number is a position. Null when a step is missing.
    MoxJSONNode Query(std::string_view aPath);
    bool QueryCheck(std::string_view aPath) { return Query(aPath) != nullptr; }

    const std::string& Key() const { return _key; }
    void SetKey(std::string_view aKey) { _key = aKey; }

    // The getters are not const: reading through a placeholder files the neutral value in its parent.
    virtual std::string Value() { return _value; }
    virtual void SetValue(std::string aText) { _value = std::move(aText); }
    virtual int AsInt();
    virtual float AsFloat();
    virtual double AsDouble();
    virtual bool AsBool();
    Vec2 AsVector2();
    Vec3 AsVector3();
    Quat AsQuaternion();
    Color AsColor();
    virtual std::shared_ptr<MoxJSONObject> AsObject();
    virtual std::shared_ptr<MoxJSONArray> AsArray();

    void SetAsInt(int aValue);
    void SetAsFloat(float aValue);
    void SetAsDouble(double aValue);
    void SetAsBool(bool aValue);
    void SetAsVector2(const Vec2& aValue);
    void SetAsVector3(const Vec3& aValue);
    void SetAsQuaternion(const Quat& aValue);
    void SetAsColor(const Color& aValue);

    /// The compact, one-line text.
    virtual std::string ToString() const { return "MoxJSONItem"; }
    /// The indented text; `aPrefix` stands before every line but the first.
    virtual std::string Export(const std::string& aPrefix) const;

    virtual void Serialize(MoxBinaryWriter& aWriter) const;
    void SaveToStream(std::ostream& aStream) const;
    /// Writes over the start of an existing file without truncating it; readers stop at the end of the tree.
    void SaveToFileAsStream(const std::filesystem::path& aFileName) const;
    void SaveToFileAsText(const std::filesystem::path& aFileName) const;
    std::string SaveToBase64() const;

    static MoxJSONNode Deserialize(MoxBinaryReader& aReader);
    /// Takes the stream over and closes it, also when reading fails.
    static MoxJSONNode LoadFromStream(std::unique_ptr<std::istream> aStream);
    static MoxJSONNode LoadFromFileAsStream(const std::filesystem::path& aFileName);
    static MoxJSONNode LoadFromFileAsText(const std::filesystem::path& aFileName);
    static MoxJSONNode LoadFromBase64(std::string_view aText);

protected:
    static constexpr const char* kIndent = "   ";

    static std::string Escape(std::string_view aText);
    static std::string Quote(std::string_view aText) { return '"' + Escape(aText) + '"'; }
    static std::string BoolToStr(bool aValue) { return aValue ? "True" : "False"; }
    static bool ParseBool(std::string_view aText);
    static const MoxJSONNode& Require(const MoxJSONNode& aItem);

    std::string _key;
    std::string _value;
};

}  // namespace gobble::mox
