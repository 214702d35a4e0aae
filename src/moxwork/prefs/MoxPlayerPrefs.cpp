#include "moxwork/prefs/MoxPlayerPrefs.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "moxwork/extensions/ColorExtension.h"
#include "moxwork/utils/StoredText.h"

namespace gobble::mox {
namespace {

template <class Number>
std::vector<Number> ParseNumbers(std::string_view text, Number (*parse)(std::string_view)) {
    std::vector<Number> numbers;
    if (!text.empty()) std::ranges::transform(Strings::Split(text, ' '), std::back_inserter(numbers), parse);
    return numbers;
}

}  // namespace

std::string MoxPlayerPrefs::ToText(const std::string& aValue) {
    return aValue;
}

std::string MoxPlayerPrefs::ToText(std::int64_t aValue) {
    return std::to_string(aValue);
}

std::string MoxPlayerPrefs::ToText(const Vec2& aValue) {
    return StoredText::Vec2ToStr(aValue);
}

std::string MoxPlayerPrefs::ToText(const Vec3& aValue) {
    return StoredText::Vec3ToStr(aValue);
}

std::string MoxPlayerPrefs::ToText(const Quat& aValue) {
    return StoredText::QuatToStr(aValue);
}

std::string MoxPlayerPrefs::ToText(const Color& aValue) {
    return ColorExtension::ToHex(aValue);
}

std::string MoxPlayerPrefs::ToText(const std::vector<std::string>& aValue) {
    return fmt::to_string(fmt::join(aValue, "|"));
}

std::string MoxPlayerPrefs::ToText(const std::vector<float>& aValue) {
    std::vector<std::string> texts;
    texts.reserve(aValue.size());
    for (float element : aValue) texts.push_back(NumberText::General(element));
    return fmt::to_string(fmt::join(texts, " "));
}

std::string MoxPlayerPrefs::ToText(const std::vector<int>& aValue) {
    return fmt::to_string(fmt::join(aValue, " "));
}

void MoxPlayerPrefs::FromText(std::string_view aText, std::string& aValue) {
    aValue = aText;
}

void MoxPlayerPrefs::FromText(std::string_view aText, std::int64_t& aValue) {
    aValue = NumberText::ParseLong(aText).value_or(0);
}

void MoxPlayerPrefs::FromText(std::string_view aText, Vec2& aValue) {
    aValue = StoredText::StrToVec2(aText);
}

void MoxPlayerPrefs::FromText(std::string_view aText, Vec3& aValue) {
    aValue = StoredText::StrToVec3(aText);
}

void MoxPlayerPrefs::FromText(std::string_view aText, Quat& aValue) {
    aValue = StoredText::StrToQuat(aText);
}

void MoxPlayerPrefs::FromText(std::string_view aText, Color& aValue) {
    aValue = StoredText::StrToColor(aText);
}

void MoxPlayerPrefs::FromText(std::string_view aText, std::vector<std::string>& aValue) {
    aValue = Strings::Split(aText, '|');
}

void MoxPlayerPrefs::FromText(std::string_view aText, std::vector<float>& aValue) {
    aValue = ParseNumbers(aText, &StoredText::ParseFloat);
}

void MoxPlayerPrefs::FromText(std::string_view aText, std::vector<int>& aValue) {
    aValue = ParseNumbers(aText, &StoredText::ParseInt);
}

}  // namespace gobble::mox
