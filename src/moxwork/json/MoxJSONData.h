#pragma once

#include "moxwork/json/MoxJSONItem.h"

namespace gobble::mox {

/// A value node.
class MoxJSONData final : public MoxJSONItem {
public:
    explicit MoxJSONData(std::string aText) { SetValue(std::move(aText)); }
    // Without this form a literal would choose the bool one.
    explicit MoxJSONData(const char* aText) { SetValue(aText ? aText : ""); }
    explicit MoxJSONData(int aValue) { SetAsInt(aValue); }
    explicit MoxJSONData(float aValue) { SetAsFloat(aValue); }
    explicit MoxJSONData(double aValue) { SetAsDouble(aValue); }
    explicit MoxJSONData(bool aValue) { SetAsBool(aValue); }
    explicit MoxJSONData(const Vec2& aValue) { SetAsVector2(aValue); }
    explicit MoxJSONData(const Vec3& aValue) { SetAsVector3(aValue); }
    explicit MoxJSONData(const Quat& aValue) { SetAsQuaternion(aValue); }
    explicit MoxJSONData(const Color& aValue) { SetAsColor(aValue); }

    /// Integers are written bare, everything else quoted.
    std::string ToString() const override;
    /// Uses a typed tag only where reading it back gives the very same text.
    void Serialize(MoxBinaryWriter& aWriter) const override;

private:
    bool IsPlainInteger() const;
};

}  // namespace gobble::mox
