/*
 * Lists, picks and parses the members of a reflected enumeration. Lists and random picks are built
 * from one sorted list, made anew on each call. Both forms of `Parse` share `TryParse`, so they
 * accept the same text and differ only in what they do on failure.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/NumberText.h"
#include "engine/core/Reflection.h"
#include "moxwork/extensions/ListExtension.h"

namespace gobble::mox {

/// The members of an enumeration that has `ENUM_NAMES`, in ascending order of value.
class MoxEnum {
public:
    template <NamedEnum E>
    static std::vector<E> GetValues() {
        std::vector<E> values;
        for (const Enumerator<E>& member : Sorted<E>()) values.push_back(member.value);
        return values;
    }

    template <NamedEnum E>
    static std::vector<std::string> GetStringValues() {
        std::vector<std::string> names;
        for (const Enumerator<E>& member : Sorted<E>()) names.emplace_back(member.name);
        return names;
    }

    template <NamedEnum E>
    static E GetRandomValue() {
        return ListExtension::GetRandom(GetValues<E>());
    }

    /// Takes a member's exact name or any decimal number; throws `ArgumentError` for anything else.
    template <NamedEnum E>
    static E Parse(std::string_view aText) {
        if (const std::optional<E> value = TryParse<E>(aText)) return *value;
        throw ArgumentError("Requested value '" + std::string(aText) + "' was not found.");
    }

    template <NamedEnum E>
    static E Parse(std::string_view aText, E aDefault) {
        // The default stands in only for text that can't be parsed; a number without a matching
        // member is still returned as it is.
        return TryParse<E>(aText).value_or(aDefault);
    }

private:
    template <NamedEnum E>
    static std::vector<Enumerator<E>> Sorted() {
        std::vector<Enumerator<E>> members = Enumerators<E>();
        // The sort is stable, so members that share a value keep their relative order, and each
        // stays in the list.
        std::ranges::stable_sort(members, {}, &Enumerator<E>::value);
        return members;
    }

    template <NamedEnum E>
    static std::optional<E> TryParse(std::string_view aText) {
        // Numbers are tried before names and cast without a check against the members, so the
        // result may have no name.
        if (const std::optional<int> number = NumberText::ParseInt(aText)) return static_cast<E>(*number);
        return ParseEnum<E>(aText);
    }
};

}  // namespace gobble::mox
