/*
 * Wraps the nlohmann library so that its types and exceptions stay inside this file. `Parse`
 * builds one shared document, and each value reached from it is a small node that refers into that
 * document and shares its ownership. Lookups on an absent or unsuitable value give an empty
 * `JsonValue`, so they can be chained without checks.
 */
#include "velora/core/JsonValue.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

namespace gobble::velora {
namespace {

using Json = nlohmann::ordered_json;

// 2 to the power of 53. Above it a double cannot hold each whole number, so a value written with a
// fraction or exponent may already be rounded.
constexpr double kLargestExactInteger = 0x1p53;

// An indent of -1 gives a single line, and invalid UTF-8 is replaced by the replacement character
// instead of throwing.
std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// `value` refers into the tree that `document` owns, so the two have to travel together; a child
// kept alone still holds the whole document.
struct JsonValue::Node {
    std::shared_ptr<const Json> document;
    const Json& value;

    JsonValue Child(const Json& child) const { return JsonValue(std::make_shared<Node>(Node{document, child})); }
};

JsonValue JsonValue::Parse(std::string_view text) {
    try {
        // The callback limits how deeply the text may nest, and its error is turned into a
        // `JsonError` below like those of the parser.
        const auto document = std::make_shared<const Json>(Json::parse(text, JsonDepthLimit<Json>()));
        return JsonValue(std::make_shared<Node>(Node{document, *document}));
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    } catch (const JsonDepthError& error) {
        throw JsonError(error.what());
    }
}

std::string JsonValue::Quote(std::string_view text) {
    return Dump(text);
}

std::string JsonValue::Number(double number) {
    // NaN and infinity have no JSON form and come out as null.
    return Dump(number);
}

bool JsonValue::IsNull() const {
    return !_node || _node->value.is_null();
}

bool JsonValue::IsObject() const {
    return _node && _node->value.is_object();
}

bool JsonValue::IsArray() const {
    return _node && _node->value.is_array();
}

std::optional<bool> JsonValue::AsBool() const {
    if (!_node || !_node->value.is_boolean()) return std::nullopt;
    return _node->value.get<bool>();
}

std::optional<std::int64_t> JsonValue::AsInteger() const {
    const std::optional<double> number = AsNumber();
    if (!number) return std::nullopt;

    // `AsNumber` has succeeded, so `_node` is not null here.
    const Json& value = _node->value;
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) return std::nullopt;
    // Accepts 3.0 as 3 and refuses 3.5.
    if (value.is_number_float() && (std::trunc(*number) != *number || std::abs(*number) > kLargestExactInteger)) {
        return std::nullopt;
    }
    // Read from the stored value and not from the double, which would turn 9007199254740993 into
    // 9007199254740992.
    return value.get<std::int64_t>();
}

std::optional<double> JsonValue::AsNumber() const {
    if (!_node || !_node->value.is_number()) return std::nullopt;
    return _node->value.get<double>();
}

std::optional<std::string> JsonValue::AsText() const {
    if (!_node || !_node->value.is_string()) return std::nullopt;
    return _node->value.get<std::string>();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    // `find` is used because the library's own `operator[]` must not be given a missing key on a
    // const object.
    const auto member = _node->value.find(std::string(key));
    return member == _node->value.end() ? JsonValue() : _node->Child(*member);
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    // The ordered JSON type keeps the members as they stood in the text.
    for (const auto& member : _node->value.items()) keys.push_back(member.key());
    return keys;
}

std::vector<JsonValue> JsonValue::Items() const {
    std::vector<JsonValue> items;
    if (!IsArray()) return items;
    for (const Json& item : _node->value) items.push_back(_node->Child(item));
    return items;
}

std::string JsonValue::ToString() const {
    return _node ? Dump(_node->value) : "null";
}

}  // namespace gobble::velora
