#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Contact.h"

class btDispatcher;

namespace gobble {

class ColliderIndex;

/// Gathers what touches what during a step, and tells the components afterwards. Private to the physics.
class ContactTracker {
public:
    /// After every substep: a bounce may last no longer than one.
    void Scan(btDispatcher& dispatcher);
    /// After the step, once the transforms have their poses.
    void ScanTriggers(const std::vector<Ref<Collider>>& colliders, ColliderIndex& index);
    void Report();

private:
    struct Touch {
        uint64_t pair = 0;
        Contact contact;
        bool isTrigger = false;
        bool isNew = false;
    };

    void Note(const Contact& contact, bool isTrigger);

    std::vector<Touch> _touches;  // in the order in which they were found
    std::vector<Touch> _previous;
    std::unordered_map<uint64_t, int64_t> _lastStepOf;  // only looked up, never walked
    int64_t _step = 0;
};

}  // namespace gobble
