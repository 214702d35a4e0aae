/*
 * Numbers entities from 1 upwards, finds and removes their components, and announces their joining
 * and leaving the engine.
 */
#include "moxwork/core/MoxEntity.h"

namespace gobble::mox {

MoxEntity::MoxEntity() {
    static std::uint64_t lastId = 0;
    _id = ++lastId;
}

// The first match in the object's component order wins; null if there is none.
Ref<Component> MoxEntity::Get(const MoxComponentType& aType) const {
    for (const auto& component : GetObject().Components()) {
        if (aType.Matches(*component)) return component.get();
    }
    return nullptr;
}

Ref<Component> MoxEntity::Remove(Component& aComponent) {
    const Ref<Component> removed = aComponent;
    // Read before the destruction, because the event raised afterwards still needs it.
    const MoxComponentType type = MoxComponentType::Of(aComponent);
    DestroyComponent(aComponent);
    EventComponentRemoved.Raise(*this, type);
    return removed;
}

void MoxEntity::OnAddedToEngine() {
    _isAddedToEngine = true;
    EventAddedToEngine.Raise(*this);
}

void MoxEntity::OnRemovedFromEngine() {
    _isAddedToEngine = false;
    EventRemovedFromEngine.Raise(*this);
}

}  // namespace gobble::mox
