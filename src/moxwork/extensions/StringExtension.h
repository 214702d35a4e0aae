#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "moxwork/utils/MoxType.h"

namespace gobble::mox {

/// Reads colours, numbers, paths and members out of texts.
class StringExtension {
public:
    static bool IsNullOrEmpty(std::string_view text, bool trimSpaces = true);
    /// RGB, RGBA, RRGGBB or RRGGBBAA, with or without "#".
    static Color HexToColor(std::string_view hex);
    /// Throws `ArgumentError` for any other character.
    static int HexToInt(char digit);
    /// "myFieldName" gives "My Field Name".
    static std::string Nicify(std::string_view text);
    /// Digits and a decimal point only, in every culture. The default is for an empty text; a bad one gives 0.
    static float ToFloat(std::string_view text, float defaultValue = 0.0f);

    /// "a/b/c" gives "a/b", but "a/b/" gives "a/".
    static std::string Parent(std::string_view dir);
    /// The last name of a path, without its last extension.
    static std::string FileOrDirectoryName(std::string_view path);
    /// Looks for a backslash only when there is no slash; -1 without either.
    static int LastIndexOfAnySlash(std::string_view text);

    /// Reads a dotted path of members of an object, or without one "Full.Type.Name.StaticMember". The types on the
    /// way have to be registered with `MoxType`. Any failure gives the default value of T.
    template <class T, class Object = std::nullptr_t>
    static T EvalAsProperty(std::string_view path, const Object& object = nullptr, bool logErrors = false) {
        try {
            if constexpr (std::is_null_pointer_v<Object>) {
                return EvalStatic(path).As<T>();
            } else {
                return EvalMembers(path, MoxValue::Borrow(object)).template As<T>();
            }
        } catch (const std::exception& error) {
            if (logErrors) LogEvalError(error);
            return T{};
        }
    }

    /// Takes only a member's exact name; without a default, anything else throws `ArgumentError`.
    template <class T>
    static T ToEnum(std::string_view text, std::optional<T> defaultValue = std::nullopt) {
        static_assert(NamedEnum<T>, "T must be of type Enum.");
        if (const std::optional<T> member = ParseEnum<T>(text)) return *member;
        if (defaultValue) return *defaultValue;
        throw ArgumentError("Value not found and defaultValue not set.");
    }

private:
    static MoxValue EvalStatic(std::string_view path);
    static MoxValue EvalMembers(std::string_view path, MoxValue object);
    static void LogEvalError(const std::exception& error);
};

}  // namespace gobble::mox
