/*
 * Turns expanded plans, or objects that already exist, into scene objects in separate phases. For
 * a file, AddObject first makes the whole tree and attaches the components, noting each with its
 * node of fields. ReadFields then fills them in, when the objects that references may name exist,
 * and validates them. Clone keeps the same order with a map from originals to copies, and hands
 * the result to Lifecycle at the end. The notes point into the plan, so the plan has to outlive
 * ReadFields.
 */
#include "engine/scene/SceneBuilder.h"

#include <fmt/format.h>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace gobble {
namespace {

template <class T>
T Read(const DataNode& node, T value = {}) {
    ReadValue(node, value);
    return value;
}

}  // namespace

std::unique_ptr<Scene> SceneBuilder::BuildScene(std::string name, const std::string& file) {
    const ObjectPlan top = ExpandScene(file);
    auto scene = std::make_unique<Scene>(std::move(name));
    SceneBuilder builder(*scene);
    for (const ObjectPlan& root : top.children) builder.AddObject(root, nullptr);
    builder.ReadFields();
    return scene;
}

std::unique_ptr<Scene> SceneBuilder::BuildTemplate(const std::string& file) {
    const ObjectPlan plan = ExpandTemplate(file);
    auto scene = std::make_unique<Scene>(file, /*isLive=*/false);
    SceneBuilder builder(*scene);
    builder.AddObject(plan, nullptr);
    builder.ReadFields();
    return scene;
}

void SceneBuilder::AddObject(const ObjectPlan& plan, Transform* parent) {
    SceneObject& object = _scene.AddDormant(plan.name, parent);
    // A file may give several objects and an object may come from several nested files, hence one
    // entry per pair.
    for (const std::string& file : plan.templateFiles) _templateRoots.emplace(file, &object);
    for (const DataNode& setting : plan.settings.items) ApplySetting(object, setting);
    for (const DataNode& fields : plan.components.items) {
        // "BoxCollider#2" is a second component of one class.
        const ComponentType* type = ComponentTypes::Named(std::string_view(fields.key).substr(0, fields.key.find('#')));
        if (!type) fields.Fail("unknown component type");
        _components.push_back({&object.Attach(type->create()), type, &fields});
    }
    for (const ObjectPlan& child : plan.children) AddObject(child, &object.GetTransform());
}

void SceneBuilder::ApplySetting(SceneObject& object, const DataNode& setting) {
    Transform& transform = object.GetTransform();
    if (setting.key == "position") {
        transform.SetLocalPosition(Read<Vec3>(setting));
    } else if (setting.key == "rotation") {
        transform.SetLocalRotation(Read<Quat>(setting));
    } else if (setting.key == "scale") {
        transform.SetLocalScale(Read(setting, Vec3(1)));
    } else if (setting.key == "active") {
        // The flag is set directly because SetActive would refresh an object that is still
        // incomplete.
        object._isActive = Read<bool>(setting);
    } else if (setting.key == "tag") {
        object.tag = setting.AsText();
    } else if (setting.key == "layer") {
        const int layer = Layers::IndexOf(setting.AsText());
        if (layer < 0) setting.Fail(fmt::format("there is no layer '{}'", setting.text));
        object.SetLayer(layer);
    } else {
        detail::FailUnknown(
            setting, "key of an object",
            {"template", "position", "rotation", "scale", "active", "tag", "layer", "before", "children"});
    }
}

// Validation is a second pass, so OnValidate finds the fields of the other components filled in
// too.
void SceneBuilder::ReadFields() const {
    for (const auto& [component, type, fields] : _components) {
        const ReadContext context{&component->GetObject(), &_templateRoots};
        if (const DataNode* enabled = fields->Find("enabled")) {
            component->_isEnabled = Read<bool>(*enabled);
            // The flag is handled here, so the type's reader gets a copy of the node without it.
            // The pointer leads into the original items and becomes an index for the copy: found
            // at items[2], it erases begin() + 2.
            DataNode others = *fields;
            others.items.erase(others.items.begin() + (enabled - fields->items.data()));
            type->read(others, *component, context);
        } else {
            type->read(*fields, *component, context);
        }
    }
    for (const auto& [component, type, fields] : _components) {
        try {
            component->OnValidate();
        } catch (const std::exception& refusal) {
            fields->Fail(fmt::format("{} (on {})", refusal.what(), component->GetObject().Path()));
        }
    }
}

SceneObject& SceneBuilder::Clone(const SceneObject& original, Transform* parent) {
    // Listed before any copy exists, so copies cannot enter the list when the parent lies inside
    // the original.
    const std::vector<SceneObject*> originals = original.Hierarchy(Search::IncludeInactive);
    std::vector<std::pair<const Component*, const ComponentType*>> components;
    // Unregistered types are refused before the first copy is made, so this failure leaves no
    // half-built objects behind.
    for (const SceneObject* object : originals) {
        for (const auto& component : object->_components) {
            if (component.get() == object->_transform) continue;
            const Component& original = *component;
            components.emplace_back(component.get(), ComponentTypes::Of(original));
            if (components.back().second) continue;
            throw InvalidOperationError(
                fmt::format("{} cannot be cloned: {} is not registered", object->Path(), TypeName(typeid(original))));
        }
    }

    CloneMap clones;
    const auto cloneOf = [&]<class T>(const T* source) { return static_cast<T*>(clones.at(source)); };
    for (const SceneObject* source : originals) {
        const Transform& pose = source->GetTransform();
        // Hierarchy puts a parent before its children, so the parent's copy is already in the map;
        // the top object takes the given parent instead.
        SceneObject& copy =
            Scenes::Active().AddDormant(source->name, source == &original ? parent : cloneOf(pose.Parent().Get()));
        copy.tag = source->tag;
        copy._layer = source->_layer;
        copy._isActive = source->_isActive;
        copy._transform->SetLocalPosition(pose.LocalPosition());
        copy._transform->SetLocalRotation(pose.LocalRotation());
        copy._transform->SetLocalScale(pose.LocalScale());
        clones[source] = &copy;
        clones[&pose] = copy._transform;
    }
    // Attaching in the original order, after the transform, gives each copy the index of its
    // source, on which SceneObject::CloneFor relies.
    for (const auto& [source, type] : components) {
        Component& copy = cloneOf(source->_object)->Attach(type->create());
        copy._isEnabled = source->_isEnabled;
        clones[source] = &copy;
    }
    // Fields come after all copies are in the map, so that references can be redirected to objects
    // later in the hierarchy too.
    for (const auto& [source, type] : components) type->copy(*source, *cloneOf(source), clones);

    SceneObject& clone = *cloneOf(&original);
    Lifecycle::Refresh(clone);
    return clone;
}

}  // namespace gobble
