#include "moxwork/json/MoxJSONItem.h"

#include <functional>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "moxwork/extensions/ColorExtension.h"
#include "moxwork/json/MoxJSONArray.h"
#include "moxwork/json/MoxJSONData.h"
#include "moxwork/json/MoxJSONObject.h"
#include "moxwork/utils/StoredText.h"

namespace gobble::mox {

std::size_t MoxJSONItem::GetHashCode() const {
    return std::hash<const MoxJSONItem*>{}(this);
}

void MoxJSONItem::Add(const MoxJSONNode& aItem) {
    Add("", aItem);
}

void MoxJSONItem::Add(std::string_view, const MoxJSONNode&) {}

void MoxJSONItem::Add(std::string_view aKey, std::string aText) {
    Add(aKey, std::make_shared<MoxJSONData>(std::move(aText)));
}

MoxJSONNode MoxJSONItem::Remove(std::string_view) {
    return nullptr;
}

MoxJSONNode MoxJSONItem::Remove(int) {
    return nullptr;
}

MoxJSONNode MoxJSONItem::Remove(const MoxJSONNode&) {
    return nullptr;
}

MoxJSONNode MoxJSONItem::Get(std::string_view) {
    return nullptr;
}

MoxJSONNode MoxJSONItem::Get(int) {
    return nullptr;
}

void MoxJSONItem::Set(std::string_view, const MoxJSONNode&) {}

void MoxJSONItem::Set(int, const MoxJSONNode&) {}

MoxJSONNode MoxJSONItem::Query(std::string_view aPath) {
    MoxJSONNode node = shared_from_this();
    for (const std::string& step : Strings::Split(aPath, '.')) {
        const std::optional<int> index = NumberText::ParseInt(step);
        node = index ? node->Get(*index) : node->Get(step);
        if (IsNull(node)) return nullptr;
    }
    return node;
}

int MoxJSONItem::AsInt() {
    return StoredText::ParseInt(_value);
}

float MoxJSONItem::AsFloat() {
    return StoredText::ParseFloat(_value);
}

double MoxJSONItem::AsDouble() {
    return StoredText::ParseDouble(_value);
}

bool MoxJSONItem::AsBool() {
    return ParseBool(_value);
}

Vec2 MoxJSONItem::AsVector2() {
    return StoredText::StrToVec2(Value());
}

Vec3 MoxJSONItem::AsVector3() {
    return StoredText::StrToVec3(Value());
}

Quat MoxJSONItem::AsQuaternion() {
    return StoredText::StrToQuat(Value());
}

Color MoxJSONItem::AsColor() {
    return StoredText::StrToColor(Value());
}

std::shared_ptr<MoxJSONObject> MoxJSONItem::AsObject() {
    return std::dynamic_pointer_cast<MoxJSONObject>(shared_from_this());
}

std::shared_ptr<MoxJSONArray> MoxJSONItem::AsArray() {
    return std::dynamic_pointer_cast<MoxJSONArray>(shared_from_this());
}

void MoxJSONItem::SetAsInt(int aValue) {
    SetValue(std::to_string(aValue));
}

void MoxJSONItem::SetAsFloat(float aValue) {
    SetValue(NumberText::General(aValue));
}

void MoxJSONItem::SetAsDouble(double aValue) {
    SetValue(NumberText::General(aValue));
}

void MoxJSONItem::SetAsBool(bool aValue) {
    SetValue(BoolToStr(aValue));
}

void MoxJSONItem::SetAsVector2(const Vec2& aValue) {
    SetValue(StoredText::Vec2ToStr(aValue));
}

void MoxJSONItem::SetAsVector3(const Vec3& aValue) {
    SetValue(StoredText::Vec3ToStr(aValue));
}

void MoxJSONItem::SetAsQuaternion(const Quat& aValue) {
    SetValue(StoredText::QuatToStr(aValue));
}

void MoxJSONItem::SetAsColor(const Color& aValue) {
    SetValue(ColorExtension::ToHex(aValue, /*includeAlpha=*/true));
}

std::string MoxJSONItem::Export(const std::string&) const {
    return ToString();
}

void MoxJSONItem::Serialize(MoxBinaryWriter&) const {}

std::string MoxJSONItem::Escape(std::string_view aText) {
    std::string escaped;
    escaped.reserve(aText.size());
    for (char character : aText) {
        switch (character) {
            case '\b': escaped += "\\b"; break;
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\f': escaped += "\\f"; break;
            case '\r': escaped += "\\r"; break;
            case '"': escaped += "\\\""; break;
            case '\\': escaped += "\\\\"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

bool MoxJSONItem::ParseBool(std::string_view aText) {
    return Strings::EqualsIgnoreCase(Strings::Trim(aText), "True");
}

const MoxJSONNode& MoxJSONItem::Require(const MoxJSONNode& aItem) {
    if (!aItem) throw ArgumentError("A JSON container cannot hold a null node.");
    return aItem;
}

}  // namespace gobble::mox
