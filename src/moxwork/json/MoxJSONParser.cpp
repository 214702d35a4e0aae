#include <charconv>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "moxwork/json/MoxJSON.h"
#include "moxwork/json/MoxJSONArray.h"
#include "moxwork/json/MoxJSONObject.h"

namespace gobble::mox {
namespace {

constexpr std::size_t kCodeDigits = 4;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesPerKind = 0x400;
constexpr char32_t kFirstPairedCode = 0x10000;

bool IsSurrogate(char32_t code, char32_t first) {
    return code >= first && code < first + kSurrogatesPerKind;
}

/// Reads the text form. Outside quotation marks it keeps only numbers and punctuation, so bare words add nothing.
class Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    MoxJSONNode Parse() {
        while (!_rest.empty()) {
            if (IsDigitAt(0) || (IsAt(0, ".") && IsDigitAt(1))) {
                ReadBareNumber();
            } else {
                ReadPunctuation();
            }
        }
        return _current;
    }

private:
    bool IsAt(std::size_t offset, std::string_view anyOf) const {
        return offset < _rest.size() && anyOf.find(_rest[offset]) != std::string_view::npos;
    }

    bool IsDigitAt(std::size_t offset) const { return IsAt(offset, "0123456789"); }

    char Take() {
        const char character = _rest.front();
        _rest.remove_prefix(1);
        return character;
    }

    void ReadPunctuation() {
        switch (Take()) {
            case '"': ReadQuoted(); break;
            case '{': Open(std::make_shared<MoxJSONObject>()); break;
            case '[': Open(std::make_shared<MoxJSONArray>()); break;
            case '}':
            case ']': Close(); break;
            case ':': _key = std::exchange(_token, {}); break;
            case ',': FinishValue(_key); break;
            case '-': _token += '-'; break;
            case '\\':
                if (!_rest.empty()) Take();
                break;
            default: break;
        }
    }

    void ReadDigitsAfter(std::size_t leadLength) {
        if (!IsDigitAt(leadLength)) return;
        for (std::size_t i = 0; i < leadLength; ++i) _token += Take();
        while (IsDigitAt(0)) _token += Take();
    }

    void ReadBareNumber() {
        ReadDigitsAfter(0);
        if (IsAt(0, ".")) ReadDigitsAfter(1);
        if (IsAt(0, "eE")) ReadDigitsAfter(IsAt(1, "+-") ? 2 : 1);
    }

    void ReadQuoted() {
        while (!_rest.empty()) {
            switch (const char character = Take()) {
                case '"': return;
                case '\r':
                case '\n': break;
                case '\\': ReadEscape(); break;
                default: _token += character;
            }
        }
        throw MoxJSONError("MoxJSON Parse: Quotation marks seems to be missed up.");
    }

    void ReadEscape() {
        if (_rest.empty()) throw MoxJSONError("MoxJSON Parse: The text ends inside an escape.");
        switch (const char character = Take()) {
            case 'b': _token += '\b'; break;
            case 'f': _token += '\f'; break;
            case 'n': _token += '\n'; break;
            case 'r': _token += '\r'; break;
            case 't': _token += '\t'; break;
            case 'u': Utf8::Append(_token, ReadCharacterCode()); break;
            default: _token += character;
        }
    }

    char32_t ReadCodeUnit() {
        const std::string_view digits = _rest.substr(0, kCodeDigits);
        std::uint16_t unit = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
        if (static_cast<std::size_t>(end - digits.data()) != kCodeDigits) {
            throw MoxJSONError("MoxJSON Parse: A \\u escape needs four hexadecimal digits.");
        }
        _rest.remove_prefix(kCodeDigits);
        return unit;
    }

    // Escapes are UTF-16 units, so one character may take two; half a pair has no UTF-8 form.
    char32_t ReadCharacterCode() {
        const char32_t unit = ReadCodeUnit();
        if (IsSurrogate(unit, kFirstLowSurrogate)) return Utf8::kReplacement;
        if (!IsSurrogate(unit, kFirstHighSurrogate)) return unit;

        const std::string_view afterFirstUnit = _rest;
        if (_rest.starts_with("\\u")) {
            _rest.remove_prefix(2);
            if (const char32_t low = ReadCodeUnit(); IsSurrogate(low, kFirstLowSurrogate)) {
                return kFirstPairedCode + (unit - kFirstHighSurrogate) * kSurrogatesPerKind + low - kFirstLowSurrogate;
            }
        }
        _rest = afterFirstUnit;
        return Utf8::kReplacement;
    }

    // Depth is that of the tree, not of the stack: once the root is closed, a new container goes into the one that
    // was closed last, so "{}{}{}" nests as deeply as "{{{".
    void Open(const MoxJSONNode& container) {
        const std::size_t depth = _current ? _currentDepth + 1 : 1;
        if (depth > MoxJSONItem::kMaxDepth) throw MoxJSONError("MoxJSON Parse: Nesting is too deep.");
        if (_current) _current->Add(Strings::Trim(_key), container);
        _open.push_back({container, depth});
        _current = container;
        _currentDepth = depth;
        _key.clear();
        _token.clear();
    }

    void Close() {
        if (_open.empty()) throw MoxJSONError("MoxJSON Parse: To many closing brackets.");
        FinishValue(Strings::Trim(_key));
        _open.pop_back();
        if (!_open.empty()) std::tie(_current, _currentDepth) = _open.back();
    }

    void FinishValue(std::string_view key) {
        if (_current && !_token.empty()) _current->Add(key, _token);
        _key.clear();
        _token.clear();
    }

    std::string_view _rest;
    std::vector<std::pair<MoxJSONNode, std::size_t>> _open;  // with their depths
    MoxJSONNode _current;                                    // stays on the root once that is closed
    std::size_t _currentDepth = 0;
    std::string _key;
    std::string _token;
};

}  // namespace

MoxJSONNode MoxJSON::Parse(std::string_view aText) {
    return Parser(aText).Parse();
}

}  // namespace gobble::mox
