#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gobble {

/// Code points in and out of UTF-8. Whatever is malformed becomes `kReplacement`, one for each bad byte.
class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    /// Reads the code point at `offset`, which must lie inside the text, and moves `offset` past it.
    static char32_t Next(std::string_view text, std::size_t& offset);
    static std::u32string Decode(std::string_view text);
    static void Append(std::string& text, char32_t codePoint);
    static std::string Encode(std::u32string_view codePoints);

    /// The first `count` code points; never cuts through one.
    static std::string_view Prefix(std::string_view text, std::size_t count);

    static char32_t ToUpper(char32_t codePoint);
    static char32_t ToLower(char32_t codePoint);
    static bool IsUpper(char32_t codePoint);
};

}  // namespace gobble
