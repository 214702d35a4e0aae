/*
 * Holds the families, the entity listings and the root scenario in a single `Registry`, and keeps
 * the families in step with the entities. That works from both sides: `AddEntity` shows a new
 * entity to the families there are, and `AddFamily` shows a new family the entities there are, so
 * a node list may be asked for before or after its entities are registered. Between the two, the
 * subscriptions made in `AddEntity` pass component changes on to the families. Systems are simply
 * handed to the root scenario.
 */
#include "moxwork/core/MoxEngine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Error.h"
#include "engine/scene/Scenes.h"
#include "moxwork/utils/Jot.h"

namespace gobble::mox {
namespace {

/// One listing of an entity, with the subscriptions made for it.
struct Registration {
    Ref<MoxEntity> entity;
    // Both ids are kept because `RemoveEntity` needs them to end exactly the subscriptions of this
    // listing.
    SubscriptionId componentAdded;
    SubscriptionId componentRemoved;
};

/// A family and the node type that it serves.
struct FamilyEntry {
    std::type_index nodeType;
    std::unique_ptr<IFamily<>> family;
};

/// All that `MoxEngine` keeps.
struct Registry {
    // Entries are only ever appended, so an index stays good; the `unique_ptr` keeps a family at
    // its address when the vector grows.
    std::vector<FamilyEntry> families;
    std::vector<Registration> entities;
    std::shared_ptr<MoxBaseScenario> scenario = std::make_shared<MoxScenario>("Systems");
};

// Built on first use, so it is ready for callers that run during static initialization.
Registry& State() {
    static Registry registry;
    return registry;
}

// By index and with a fixed count: a handler of a node list may found another family.
template <class Visitor>
void ForEachFamily(Visitor visit) {
    const std::size_t count = State().families.size();
    for (std::size_t i = 0; i < count; ++i) visit(*State().families[i].family);
}

using EntityAction = void (*)(Ref<MoxEntity>);

void ForEachEntityIn(Transform& parent, Search search, EntityAction action) {
    for (const Ref<MoxEntity>& entity : parent.GetComponentsInChildren<MoxEntity>(search)) action(entity);
}

// If no object has the name, the action is not run at all.
void ForEachEntityIn(std::string_view objectName, EntityAction action) {
    if (const Ref<SceneObject> object = Scenes::FindObject(objectName)) {
        ForEachEntityIn(object->GetTransform(), Search::ActiveOnly, action);
    } else {
        Jot::Assert(true, fmt::format("Can't find `{}` object on scene.", objectName), nullptr, nullptr, true);
    }
}

}  // namespace

const std::shared_ptr<MoxBaseScenario>& MoxEngine::Scenario() {
    return State().scenario;
}

void MoxEngine::SetScenario(std::shared_ptr<MoxBaseScenario> aScenario) {
    // With the default made in `Registry`, this keeps the root from ever being null, which the
    // forwarding methods rely on when they dereference it.
    if (!aScenario) throw ArgumentError("The root scenario cannot be null.");
    State().scenario = std::move(aScenario);
}

void MoxEngine::AddEntity(Ref<MoxEntity> aEntity) {
    MoxEntity& entity = *aEntity;
    // The families come first, so handlers of `EventAddedToEngine`, raised last, already find the
    // entity's nodes in place.
    ForEachFamily([&](IFamily<>& family) { family.EntityAdded(entity); });
    State().entities.push_back({entity, entity.EventComponentAdded.Subscribe(&OnComponentAdded),
                                entity.EventComponentRemoved.Subscribe(&OnComponentRemoved)});
    entity.OnAddedToEngine();
}

void MoxEngine::RemoveEntity(Ref<MoxEntity> aEntity) {
    MoxEntity& entity = *aEntity;
    ForEachFamily([&](IFamily<>& family) { family.EntityRemoved(entity); });
    std::vector<Registration>& entities = State().entities;
    // Finds the first listing only; an entity listed twice keeps the other one, with its
    // subscriptions.
    const auto listing = std::ranges::find_if(entities, [&](const Registration& it) { return it.entity == aEntity; });
    if (listing != entities.end()) {
        entity.EventComponentAdded.Unsubscribe(listing->componentAdded);
        entity.EventComponentRemoved.Unsubscribe(listing->componentRemoved);
        entities.erase(listing);
    }
    // Raised for an entity that had no listing too.
    entity.OnRemovedFromEngine();
}

void MoxEngine::AddEntity(Transform& aTransform, bool aIncludeChildren) {
    if (aIncludeChildren) {
        // The parameter type `EntityAction` selects the overload that takes a `Ref<MoxEntity>`.
        ForEachEntityIn(aTransform, Search::IncludeInactive, &AddEntity);
    } else if (const Ref<MoxEntity> entity = aTransform.GetComponent<MoxEntity>()) {
        AddEntity(entity);
    }
}

void MoxEngine::AddEntity(SceneObject& aObject, bool aIncludeChildren) {
    AddEntity(aObject.GetTransform(), aIncludeChildren);
}

void MoxEngine::AddEntitiesFromHierarchy(Transform& aParent) {
    ForEachEntityIn(aParent, Search::ActiveOnly, &AddEntity);
}

void MoxEngine::AddEntitiesFromHierarchy(std::string_view aTransformName) {
    ForEachEntityIn(aTransformName, &AddEntity);
}

void MoxEngine::RemoveEntitiesFromHierarchy(Transform& aParent) {
    ForEachEntityIn(aParent, Search::ActiveOnly, &RemoveEntity);
}

void MoxEngine::RemoveEntitiesFromHierarchy(std::string_view aTransformName) {
    ForEachEntityIn(aTransformName, &RemoveEntity);
}

std::shared_ptr<ISystem> MoxEngine::Add(std::shared_ptr<ISystem> aSystem, int aPriority) {
    return Scenario()->Add(std::move(aSystem), aPriority);
}

std::shared_ptr<ISystem> MoxEngine::Remove(std::shared_ptr<ISystem> aSystem) {
    return Scenario()->Remove(std::move(aSystem));
}

// Null when the type has no family yet, which tells `GetNodes` to found one.
IFamily<>* MoxEngine::FindFamily(std::type_index aNodeType) {
    const auto found = std::ranges::find(State().families, aNodeType, &FamilyEntry::nodeType);
    return found == State().families.end() ? nullptr : found->family.get();
}

IFamily<>& MoxEngine::AddFamily(std::type_index aNodeType, std::unique_ptr<IFamily<>> aFamily) {
    // Taken before the pointer is moved away; the family itself does not move.
    IFamily<>& family = *aFamily;
    // Listed before it is filled, so that an entity registered during the loop below reaches this
    // family through `AddEntity`, although the loop's count does not cover it.
    State().families.push_back({aNodeType, std::move(aFamily)});
    // By index and with the count read once: a handler of the new list may register more entities.
    const std::size_t count = State().entities.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference is empty if the entity was destroyed without being removed.
        if (const Ref<MoxEntity> entity = State().entities[i].entity) family.EntityAdded(*entity);
    }
    return family;
}

// `MoxFamily` ignores this for an entity that already has a node, so a repeated notice adds no
// second one.
void MoxEngine::OnComponentAdded(MoxEntity& aEntity, const MoxComponentType& aComponent) {
    ForEachFamily([&](IFamily<>& family) { family.ComponentAdded(aEntity, aComponent); });
}

// Families whose node type does not name this very class leave their nodes alone.
void MoxEngine::OnComponentRemoved(MoxEntity& aEntity, const MoxComponentType& aComponent) {
    ForEachFamily([&](IFamily<>& family) { family.ComponentRemoved(aEntity, aComponent); });
}

}  // namespace gobble::mox
