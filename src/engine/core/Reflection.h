#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

/// Written last inside a class, names the fields (private ones too, at most 52) that reflection sees. The fields of
/// the nearest base class that has such a list come first and are not repeated.
#define RECORD_FIELDS(Type, ...)                                                        \
    friend constexpr std::string_view ReflectedName(Type**) {                           \
        return #Type;                                                                   \
    }                                                                                   \
    template <class Derived, std::enable_if_t<!std::is_same_v<Derived, Type>, int> = 0> \
    friend Type* ReflectedBase(const Type*, Derived**) {                                \
        return nullptr;                                                                 \
    }                                                                                   \
    BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

/// The same for a component: what scene files may set and cloning copies. It may also name methods, of no or one
/// argument, that scene files bind to events.
#define SCENE_FIELDS RECORD_FIELDS

/// Written after an enumeration, gives its members their names.
#define ENUM_NAMES BOOST_DESCRIBE_ENUM
/// The same for an enumeration declared inside a class.
#define NESTED_ENUM_NAMES BOOST_DESCRIBE_NESTED_ENUM

namespace gobble {

template <class T>
concept Reflected = std::is_class_v<T> && requires {
    ReflectedName(static_cast<T**>(nullptr));
};

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

template <Reflected T>
constexpr std::string_view NameOf() {
    return ReflectedName(static_cast<T**>(nullptr));
}

namespace detail {

template <class T, unsigned Kind, class Visit>
void ForEachMember(Visit&& visit) {
    if constexpr (requires(T * object, T * *tag) { ReflectedBase(object, tag); }) {
        using Base = decltype(ReflectedBase(static_cast<T*>(nullptr), static_cast<T**>(nullptr)));
        ForEachMember<std::remove_pointer_t<Base>, Kind>(visit);
    }
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access | Kind>;
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(std::string_view(member.name), member.pointer); });
}

}  // namespace detail

/// Calls visit(name, pointerToMember) for each field, in the order of the lists.
template <Reflected T, class Visit>
void ForEachFieldOf(Visit&& visit) {
    detail::ForEachMember<T, 0>(visit);
}

/// Calls visit(name, pointerToMethod) for each listed method.
template <Reflected T, class Visit>
void ForEachMethodOf(Visit&& visit) {
    detail::ForEachMember<T, boost::describe::mod_function>(visit);
}

/// Calls visit(name, value) for each field of the record, which may be const.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    ForEachFieldOf<std::remove_const_t<T>>([&](std::string_view name, auto field) { visit(name, record.*field); });
}

/// A member of an enumeration with its name.
template <class E>
struct Enumerator {
    std::string_view name;
    E value;
};

/// The members in the order of their list.
template <NamedEnum E>
std::vector<Enumerator<E>> Enumerators() {
    std::vector<Enumerator<E>> all;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        all.push_back({member.name, member.value});
    });
    return all;
}

/// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

/// The member of exactly this name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator<E>& member : Enumerators<E>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace gobble
