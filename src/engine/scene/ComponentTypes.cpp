/*
 * Registry of component classes, searched by the name in a scene file or by the class of an
 * existing component. Add fills both maps; the second only points into the first, which works
 * because a std::map never moves its entries.
 */
#include "engine/scene/ComponentTypes.h"

#include <fmt/format.h>

namespace gobble {
namespace {

std::map<std::string_view, ComponentType> typesByName;
std::unordered_map<std::type_index, const ComponentType*> typesById;

}  // namespace

const BindableMethod* ComponentType::FindMethod(std::string_view methodName) const {
    const auto method = std::ranges::find(methods, methodName, &BindableMethod::name);
    return method == methods.end() ? nullptr : &*method;
}

const ComponentType* ComponentTypes::Named(std::string_view name) {
    const auto entry = typesByName.find(name);
    return entry == typesByName.end() ? nullptr : &entry->second;
}

const ComponentType* ComponentTypes::Of(const Component& component) {
    // Component has virtual methods, so typeid gives the object's most derived class, not
    // Component.
    const auto entry = typesById.find(typeid(component));
    return entry == typesById.end() ? nullptr : entry->second;
}

void ComponentTypes::Add(ComponentType type) {
    // An existing entry is kept: registering the same class twice changes nothing, while another
    // class with that name throws.
    const ComponentType& stored = typesByName.emplace(type.name, type).first->second;
    if (stored.id != type.id) throw ArgumentError(fmt::format("Two component classes are named {}", type.name));
    typesById[stored.id] = &stored;
}

}  // namespace gobble
