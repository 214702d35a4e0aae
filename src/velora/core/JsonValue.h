#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"

namespace gobble::velora {

/// A text that is not JSON, or a value that does not fit the field it is read into.
class JsonError final : public Error {
public:
    using Error::Error;
};

/// A read-only value inside a parsed JSON document, which it keeps alive. What is absent reads as null.
class JsonValue {
public:
    JsonValue() = default;

    /// Throws `JsonError`.
    static JsonValue Parse(std::string_view text);

    // The JSON texts of single values.
    static std::string Quote(std::string_view text);
    static std::string Number(double number);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;

    // None for a value of another kind. A number with a fraction, or beyond 64 bits, is no integer.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsText() const;

    JsonValue operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::vector<JsonValue> Items() const;

    /// Written back out, compactly.
    std::string ToString() const;

private:
    struct Node;

    explicit JsonValue(std::shared_ptr<const Node> node) : _node(std::move(node)) {}

    std::shared_ptr<const Node> _node;
};

}  // namespace gobble::velora
