#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "engine/scene/Fields.h"

namespace gobble {

/// A method named in SCENE_FIELDS.
struct BindableMethod {
    using Call = std::function<void(Tracked&)>;

    std::string_view name;
    bool takesArgument;
    /// Reads the argument now and returns the call.
    std::function<Call(const DataNode&)> withArgument;
};

/// What the scene loader and cloning know of a component class.
struct ComponentType {
    std::string_view name;
    std::type_index id;
    std::unique_ptr<Component> (*create)();
    void (*read)(const DataNode&, Component&, const ReadContext&);
    void (*copy)(const Component& from, Component& to, const CloneMap&);
    std::vector<BindableMethod> methods;

    const BindableMethod* FindMethod(std::string_view methodName) const;
};

/// The component classes that scene files can name and that can be cloned. Each folder registers its own.
class ComponentTypes {
public:
    /// Each class needs SCENE_FIELDS, if only with its name.
    template <class... Types>
    static void Register() {
        (Add(Describe<Types>()), ...);
    }

    /// Null if it is not registered.
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);

private:
    template <class T, class Class, class Result, class... Params>
    static BindableMethod Describe(std::string_view name, Result (Class::*method)(Params...)) {
        static_assert(sizeof...(Params) <= 1, "a bound method takes one argument at most");
        return {name, sizeof...(Params) == 1, [method]([[maybe_unused]] const DataNode& node) -> BindableMethod::Call {
                    std::tuple<std::remove_cvref_t<Params>...> argument;
                    if constexpr (sizeof...(Params) == 1) ReadField(node, std::get<0>(argument), {});
                    return [method, argument](Tracked& target) {
                        std::apply([&](auto... value) { (static_cast<T&>(target).*method)(value...); }, argument);
                    };
                }};
    }

    template <Reflected T>
    static ComponentType Describe() {
        ComponentType type{
            .name = NameOf<T>(),
            .id = typeid(T),
            .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            .read = [](const DataNode& node, Component& component,
                       const ReadContext& context) { ReadField(node, static_cast<T&>(component), context); },
            .copy =
                [](const Component& from, Component& to, const CloneMap& clones) {
                    CopyField(static_cast<const T&>(from), static_cast<T&>(to), clones);
                }};
        ForEachMethodOf<T>(
            [&](std::string_view name, auto method) { type.methods.push_back(Describe<T>(name, method)); });
        return type;
    }

    static void Add(ComponentType type);
};

}  // namespace gobble
