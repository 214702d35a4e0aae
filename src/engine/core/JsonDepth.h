#pragma once

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace gobble {

/// How deeply a JSON document read from a file or an answer may nest. Real ones need a handful of levels; a tree many
/// thousands deep would exhaust the stack of the recursive walks that copy, compare or write it.
inline constexpr int kMaxJsonDepth = 100;

/// A document nested deeper than `kMaxJsonDepth`.
class JsonDepthError final : public Error {
public:
    using Error::Error;
};

/// The callback for the parser of nlohmann's JSON that throws `JsonDepthError` at the first container too deep, so that
/// no such tree is ever built. Keeps every value.
template <class Json>
typename Json::parser_callback_t JsonDepthLimit() {
    return [](int depth, typename Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) {
            throw JsonDepthError(fmt::format("the document nests deeper than {} levels", kMaxJsonDepth));
        }
        return true;
    };
}

}  // namespace gobble
