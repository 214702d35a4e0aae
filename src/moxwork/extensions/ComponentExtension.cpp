#include "moxwork/extensions/ComponentExtension.h"

#include "engine/core/Error.h"
#include "engine/scene/ComponentTypes.h"

namespace gobble::mox {
namespace {

const ComponentType& TypeOf(const Component& component) {
    const ComponentType* type = ComponentTypes::Of(component);
    if (!type) throw ArgumentError("Cannot copy an unregistered component of " + component.ObjectName() + ".");
    return *type;
}

}  // namespace

Component& ComponentExtension::AddCopy(const Component& source, SceneObject& target) {
    // Filled before it is added, because its creation hook counts on its fields.
    std::unique_ptr<Component> copy = TypeOf(source).create();
    CopyFields(source, *copy);
    return target.AddComponent(std::move(copy));
}

void ComponentExtension::CopyFields(const Component& source, Component& receiver) {
    if (&source != &receiver) TypeOf(source).copy(source, receiver, {});
}

}  // namespace gobble::mox
