#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

// How a field of each type is read from a file and copied to a clone. A type with a notation of its own has a member
// `void ReadFrom(const DataNode&, const ReadContext&)`. Include this from .cpp files only: it is slow to compile.

namespace gobble {

/// Where the paths in a value start from. Empty for a value that belongs to no object.
struct ReadContext {
    SceneObject* holder = nullptr;
    /// The objects at the top of each template file, by file name.
    const std::multimap<std::string, SceneObject*>* templateRoots = nullptr;

    /// Follows the path in the node, or loads the template that it names.
    SceneObject& Resolve(const DataNode& path) const;
};

/// Maps the objects and components of an original to those of its clone.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, int64_t& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, double& value);
void ReadValue(const DataNode& node, std::string& value);
void ReadValue(const DataNode& node, IVec2& value);
void ReadValue(const DataNode& node, Vec2& value);
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);
void ReadValue(const DataNode& node, Quat& value);
void ReadValue(const DataNode& node, Color& value);
void ReadValue(const DataNode& node, Rect& value);
void ReadValue(const DataNode& node, LayerMask& value);

/// A field's key in a file: its name without a leading underscore.
constexpr std::string_view KeyOf(std::string_view field) {
    return field.substr(field.starts_with('_') ? 1 : 0);
}

template <class T>
void ReadField(const DataNode& node, T& value, const ReadContext& context);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

[[noreturn]] void FailUnknown(const DataNode& node, std::string_view what, const std::vector<std::string_view>& known);
[[noreturn]] void FailNoComponent(const DataNode& path, const SceneObject& object, const std::type_info& type);

/// A method that a scene file has bound to an event. It is handed the event's first argument as a text.
struct Binding {
    Component* target;
    std::function<void(Tracked& target, const std::string& eventArgument)> call;
};
std::vector<Binding> ReadBindings(const DataNode& node, const ReadContext& context, bool eventHasArgument);

inline std::string FirstArgumentText() {
    return {};
}
template <class First, class... Rest>
std::string FirstArgumentText(const First& first, const Rest&...) {
    if constexpr (std::is_same_v<First, bool>) {
        return first ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<First>) {
        return std::to_string(first);
    } else if constexpr (NamedEnum<First>) {
        return EnumName(first);
    } else {
        return first;
    }
}

template <class... Args>
void ReadEvent(const DataNode& node, Event<Args...>& event, const ReadContext& context) {
    for (const Binding& binding : ReadBindings(node, context, sizeof...(Args) > 0)) {
        event.Bind(*binding.target,
                   [call = binding.call](Tracked& target, Args... args) { call(target, FirstArgumentText(args...)); });
    }
}

template <class T>
void ReadRef(const DataNode& node, Ref<T>& ref, const ReadContext& context) {
    ref = nullptr;
    if (node.IsNull()) return;
    SceneObject& object = context.Resolve(node);
    if constexpr (std::is_same_v<T, SceneObject>) {
        ref = object;
    } else {
        ref = object.GetComponent<T>();
        if (!ref) FailNoComponent(node, object, typeid(T));
    }
}

template <NamedEnum E>
void ReadEnum(const DataNode& node, E& value) {
    std::vector<std::string_view> names;
    for (const Enumerator<E>& member : Enumerators<E>()) {
        if (member.name == node.AsText()) {
            value = member.value;
            return;
        }
        names.push_back(member.name);
    }
    FailUnknown(node, "value '" + node.text + "'", names);
}

template <class T>
concept HasOwnNotation = requires(T& value, const DataNode& node, const ReadContext& context) {
    value.ReadFrom(node, context);
};

template <class T>
concept HasOwnLoader = requires(const AssetFile& file) {
    T::Load(file);
};

}  // namespace detail

/// Sets the fields that the map names and leaves the others.
template <Reflected T>
void ReadRecord(const DataNode& node, T& record, const ReadContext& context) {
    for (const DataNode& entry : node.AsMap()) {
        bool isKnown = false;
        std::vector<std::string_view> keys;
        ForEachField(record, [&](std::string_view name, auto& field) {
            keys.push_back(KeyOf(name));
            if (keys.back() == entry.key && !std::exchange(isKnown, true)) ReadField(entry, field, context);
        });
        if (!isKnown) detail::FailUnknown(entry, "field of " + std::string(NameOf<T>()), keys);
    }
}

/// Loads an asset with its type's own `Load` or, lacking one, as a YAML record.
template <class T>
Asset<T> LoadAsset(std::string_view name) {
    if constexpr (detail::HasOwnLoader<T>) {
        return Assets::Load<T>(name);
    } else {
        return Assets::Load<T>(name, [](const AssetFile& file) {
            auto record = std::make_shared<T>();
            ReadField(Assets::ReadData(file.name), *record, {});
            return record;
        });
    }
}

namespace detail {

template <class T>
void ReadAsset(const DataNode& node, Asset<T>& asset, const ReadContext& context) {
    asset = nullptr;
    if (node.IsNull()) return;
    if constexpr (Reflected<T> || HasOwnNotation<T>) {
        if (!node.IsScalar()) {
            asset = std::make_shared<T>();
            return ReadField(node, *asset, context);
        }
    }
    const std::string& name = node.AsText();
    try {
        asset = LoadAsset<T>(name);
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
}

}  // namespace detail

template <class T>
void ReadField(const DataNode& node, T& value, const ReadContext& context) {
    if constexpr (detail::HasOwnNotation<T>) {
        value.ReadFrom(node, context);
    } else if constexpr (NamedEnum<T>) {
        detail::ReadEnum(node, value);
    } else if constexpr (detail::kIs<T, Ref>) {
        detail::ReadRef(node, value, context);
    } else if constexpr (detail::kIs<T, Event>) {
        detail::ReadEvent(node, value, context);
    } else if constexpr (detail::kIs<T, std::shared_ptr>) {
        detail::ReadAsset(node, value, context);
    } else if constexpr (detail::kIs<T, std::optional>) {
        value.reset();
        if (!node.IsNull()) ReadField(node, value.emplace(), context);
    } else if constexpr (detail::kIs<T, std::vector>) {
        value.clear();
        for (const DataNode& item : node.AsList()) {
            typename T::value_type element{};
            ReadField(item, element, context);
            value.push_back(std::move(element));
        }
    } else if constexpr (detail::kIsArray<T>) {
        if (node.AsList().size() != value.size()) node.Fail("expected " + std::to_string(value.size()) + " values");
        for (size_t i = 0; i < value.size(); ++i) ReadField(node.items[i], value[i], context);
    } else if constexpr (detail::kIs<T, std::map>) {
        value.clear();
        for (const DataNode& entry : node.AsMap()) ReadField(entry, value[entry.key], context);
    } else if constexpr (Reflected<T>) {
        ReadRecord(node, value, context);
    } else {
        ReadValue(node, value);
    }
}

/// Copies a field to a clone, redirecting what points inside the original. Assets stay shared.
template <class T>
void CopyField(const T& from, T& to, const CloneMap& clones) {
    if constexpr (detail::kIs<T, Ref>) {
        const auto clone = clones.find(from.GetTracked());
        to = clone == clones.end() ? from : T(dynamic_cast<decltype(from.Get())>(clone->second));
    } else if constexpr (detail::kIs<T, Event>) {
        from.ForEachBinding([&](const Tracked& target, const auto& handler) {
            const auto clone = clones.find(&target);
            to.Bind(clone == clones.end() ? target : *clone->second, handler);
        });
    } else if constexpr (detail::kIs<T, std::optional>) {
        to.reset();
        if (from) CopyField(*from, to.emplace(), clones);
    } else if constexpr ((detail::kIs<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) ||
                         detail::kIsArray<T>) {
        if constexpr (!detail::kIsArray<T>) to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], clones);
    } else if constexpr (detail::kIs<T, std::map>) {
        to.clear();
        for (const auto& [key, value] : from) CopyField(value, to[key], clones);
    } else if constexpr (Reflected<T>) {
        if constexpr (detail::HasOwnNotation<T> && std::is_copy_assignable_v<T>) to = from;
        ForEachFieldOf<T>([&](std::string_view, auto field) { CopyField(from.*field, to.*field, clones); });
    } else {
        to = from;
    }
}

}  // namespace gobble
