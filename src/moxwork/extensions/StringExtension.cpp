#include "moxwork/extensions/StringExtension.h"

#include <charconv>

#include "engine/core/Error.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "moxwork/utils/Jot.h"

namespace gobble::mox {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr int kHexBase = 16;
constexpr float kChannelMax = 255.0f;
constexpr std::size_t kRgbChannels = 3;
constexpr std::size_t kRgbaChannels = 4;

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

bool StartsWord(char32_t character, char32_t previous) {
    if (previous == ' ' || previous == '_') return false;
    return Utf8::IsUpper(character) || (IsDigit(character) && !IsDigit(previous));
}

}  // namespace

bool StringExtension::IsNullOrEmpty(std::string_view text, bool trimSpaces) {
    return trimSpaces ? Strings::IsBlank(text) : text.empty();
}

Color StringExtension::HexToColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    const std::size_t digitsPerChannel = hex.size() >= 2 * kRgbChannels ? 2 : 1;
    const auto channel = [&](std::size_t index) {
        const std::size_t high = index * digitsPerChannel;
        const std::size_t low = high + digitsPerChannel - 1;
        return static_cast<float>(HexToInt(hex.at(high)) * kHexBase + HexToInt(hex.at(low))) / kChannelMax;
    };
    const bool hasAlpha = hex.size() == kRgbaChannels * digitsPerChannel;
    return {channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f};
}

int StringExtension::HexToInt(char digit) {
    unsigned value = 0;
    if (std::from_chars(&digit, &digit + 1, value, kHexBase).ec != std::errc()) {
        throw ArgumentError(std::string("Not a hexadecimal digit: ") + digit);
    }
    return static_cast<int>(value);
}

std::string StringExtension::Nicify(std::string_view text) {
    const std::u32string characters = Utf8::Decode(text);
    if (characters.empty()) return "";
    std::u32string nice(1, Utf8::ToUpper(characters.front()));
    for (std::size_t i = 1; i < characters.size(); ++i) {
        if (StartsWord(characters[i], characters[i - 1])) nice += U' ';
        nice += characters[i] == U'_' ? U' ' : characters[i];
    }
    return Utf8::Encode(nice);
}

float StringExtension::ToFloat(std::string_view text, float defaultValue) {
    if (text.empty()) return defaultValue;
    return NumberText::ParseFloat(text, NumberSyntax::DigitsOnly(), Culture{}).value_or(0.0f);
}

std::string StringExtension::Parent(std::string_view dir) {
    const int lastSlash = LastIndexOfAnySlash(dir);
    if (dir.size() < 2 || lastSlash < 0) return std::string(dir);
    if (lastSlash + 1 < std::ssize(dir)) return std::string(dir.substr(0, lastSlash));

    const std::size_t earlierSlash = dir.rfind(dir.back(), dir.size() - 2);
    return std::string(earlierSlash == kNone ? dir : dir.substr(0, earlierSlash + 1));
}

std::string StringExtension::FileOrDirectoryName(std::string_view path) {
    if (path.size() < 2) return std::string(path);
    int slash = LastIndexOfAnySlash(path);
    if (path.find('.', slash + 1) != kNone) path = path.substr(0, path.rfind('.'));
    if (slash >= 0 && slash + 1 == std::ssize(path)) {
        path.remove_suffix(1);
        slash = LastIndexOfAnySlash(path);
    }
    return std::string(path.substr(slash + 1));
}

int StringExtension::LastIndexOfAnySlash(std::string_view text) {
    std::size_t slash = text.rfind('/');
    if (slash == kNone) slash = text.rfind('\\');
    return slash == kNone ? -1 : static_cast<int>(slash);
}

MoxValue StringExtension::EvalStatic(std::string_view path) {
    const std::size_t lastDot = path.rfind('.');
    const std::string_view typeName = path.substr(0, lastDot == kNone ? 0 : lastDot);
    const MoxType* type = MoxType::Find(typeName);
    if (!type) {
        throw ArgumentError(fmt::format("Type {} could not be found in any of the domain assemblies", typeName));
    }
    return type->StaticMember(path.substr(lastDot + 1));
}

MoxValue StringExtension::EvalMembers(std::string_view path, MoxValue object) {
    for (const std::string& name : Strings::Split(path, '.')) object = object.Member(name);
    return object;
}

void StringExtension::LogEvalError(const std::exception& error) {
    Jot::Error(fmt::format("EvalAsProperty error ({})\n{}", error.what(), StackTrace().ToString()), "StringExtension");
}

}  // namespace gobble::mox
