/*
 * Keeps one priority-sorted list per system interface and runs a phase by walking the matching
 * list from its back. Add files a system under each interface that it implements, so a phase needs
 * no casts. The enabled flag gates the execute and cleanup phases, while setup, teardown and reset
 * run regardless.
 */
#include "moxwork/core/MoxBaseScenario.h"

#include <algorithm>
#include <functional>

#include "engine/core/Error.h"

namespace gobble::mox {

// Add and Remove reach the lists only through here, so a list left out would stay empty and its
// phase would do nothing.
template <class Visitor>
void MoxBaseScenario::ForEachList(Visitor aVisit) {
    aVisit(_systems);
    aVisit(_initializeSystems);
    aVisit(_deinitializeSystems);
    aVisit(_disableSystems);
    aVisit(_enableSystems);
    aVisit(_executeSystems);
    aVisit(_executeFixedSystems);
    aVisit(_executeLateSystems);
    aVisit(_cleanupSystems);
    aVisit(_resetSystems);
}

std::shared_ptr<ISystem> MoxBaseScenario::Add(std::shared_ptr<ISystem> aSystem, int aPriority) {
    if (!aSystem) throw ArgumentError("Cannot add a null system to " + Name + ".");
    ForEachList([&]<class T>(SystemList<T>& list) {
        if (auto system = std::dynamic_pointer_cast<T>(aSystem)) {
            // Inserting after equal priorities is what makes the newest run first, as Walk goes
            // backwards: with 1 and 5 present, a new 5 runs before the old 5, then 1.
            const auto place = std::ranges::upper_bound(list, aPriority, {}, &MoxPriorityPair<T>::Priority);
            list.emplace(place, std::move(system), aPriority);
        }
    });
    aSystem->AddedToEngine();
    return aSystem;
}

std::shared_ptr<ISystem> MoxBaseScenario::Remove(std::shared_ptr<ISystem> aSystem) {
    if (!aSystem) throw ArgumentError("Cannot remove a null system from " + Name + ".");
    ForEachList([&]<class T>(SystemList<T>& list) {
        // Null if the system lacks this interface; it then matches nothing, since Add stores no
        // null entries.
        const auto system = std::dynamic_pointer_cast<T>(aSystem);
        std::erase_if(list, [&](const MoxPriorityPair<T>& pair) { return pair.System() == system; });
    });
    aSystem->RemovedFromEngine();
    return aSystem;
}

void MoxBaseScenario::Initialize() {
    Walk(_initializeSystems, std::mem_fn(&IInitializeSystem::Initialize));
}

void MoxBaseScenario::Deinitialize() {
    Walk(_deinitializeSystems, std::mem_fn(&IDeinitializeSystem::Deinitialize));
}

void MoxBaseScenario::Execute() {
    if (_enabled) Walk(_executeSystems, std::mem_fn(&IExecuteSystem::Execute));
}

void MoxBaseScenario::ExecuteFixed() {
    if (_enabled) Walk(_executeFixedSystems, std::mem_fn(&IExecuteFixedSystem::ExecuteFixed));
}

void MoxBaseScenario::ExecuteLate() {
    if (_enabled) Walk(_executeLateSystems, std::mem_fn(&IExecuteLateSystem::ExecuteLate));
}

void MoxBaseScenario::Cleanup() {
    if (_enabled) Walk(_cleanupSystems, std::mem_fn(&ICleanupSystem::Cleanup));
}

void MoxBaseScenario::Enable() {
    Walk(_enableSystems, std::mem_fn(&IEnableSystem::Enable));
    // The flag changes after the walk, so systems being told still see the former state, and an
    // exception from one leaves it unchanged.
    _enabled = true;
}

void MoxBaseScenario::Disable() {
    Walk(_disableSystems, std::mem_fn(&IDisableSystem::Disable));
    _enabled = false;
}

void MoxBaseScenario::Reset() {
    Walk(_resetSystems, std::mem_fn(&IResetSystem::Reset));
}

}  // namespace gobble::mox
