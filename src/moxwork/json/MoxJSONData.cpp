#include "moxwork/json/MoxJSONData.h"

#include "engine/core/NumberText.h"
#include "moxwork/json/MoxJSONBinary.h"
#include "moxwork/utils/StoredText.h"

namespace gobble::mox {

std::string MoxJSONData::ToString() const {
    return IsPlainInteger() ? _value : Quote(_value);
}

void MoxJSONData::Serialize(MoxBinaryWriter& aWriter) const {
    if (IsPlainInteger()) {
        aWriter.WriteTag(MoxJSONBinaryTag::IntValue);
        aWriter.WriteInt(StoredText::ParseInt(_value));
    } else if (const float single = StoredText::ParseFloat(_value); NumberText::General(single) == _value) {
        aWriter.WriteTag(MoxJSONBinaryTag::FloatValue);
        aWriter.WriteFloat(single);
    } else if (const double wide = StoredText::ParseDouble(_value); NumberText::General(wide) == _value) {
        aWriter.WriteTag(MoxJSONBinaryTag::DoubleValue);
        aWriter.WriteDouble(wide);
    } else if (const bool flag = ParseBool(_value); BoolToStr(flag) == _value) {
        aWriter.WriteTag(MoxJSONBinaryTag::BoolValue);
        aWriter.WriteByte(flag ? 1 : 0);
    } else {
        aWriter.WriteTag(MoxJSONBinaryTag::Value);
        aWriter.WriteString(_value);
    }
}

bool MoxJSONData::IsPlainInteger() const {
    return std::to_string(StoredText::ParseInt(_value)) == _value;
}

}  // namespace gobble::mox
