#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace gobble {

/// A callback without arguments or result.
using Action = std::function<void()>;

/// Runs a one-shot callback, if one is set. It is cleared first, so that it may set its own successor.
template <class... Params, class... Args>
void RunOnce(std::function<void(Params...)>& callback, Args&&... args) {
    if (const auto taken = std::exchange(callback, nullptr)) taken(std::forward<Args>(args)...);
}

/// Names one subscription to an event; a default one names none.
enum class SubscriptionId : uint64_t {};

/// Calls its handlers in the order of subscription. While it is raised it may be changed or even destroyed: a handler
/// added then waits for the next time, and one removed is not called. What a handler throws reaches the raiser.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    /// A handler that is handed its owner, so that a clone can point it at another one.
    using BoundHandler = std::function<void(Tracked&, Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// For a handler that stays valid until it is unsubscribed.
    SubscriptionId Subscribe(Handler handler) { return Add({.handler = std::move(handler)}); }

    /// The handler is dropped when its owner is gone, so it may capture the owner's `this`.
    SubscriptionId Subscribe(const Tracked* owner, Handler handler) {
        return Add({.owner = owner, .hasOwner = true, .handler = std::move(handler)});
    }

    template <class Owner, class Class, class... Params>
    SubscriptionId Subscribe(Owner* owner, void (Class::*method)(Params...)) {
        return Subscribe(owner, Handler([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    void Unsubscribe(SubscriptionId id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }

    /// Removes all the handlers of this owner.
    void Unsubscribe(const Tracked* owner) {
        RemoveIf([owner](const Entry& entry) { return entry.hasOwner && entry.owner == owner; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasHandlers() const {
        return _entries && std::ranges::any_of(*_entries, [](const auto& entry) { return entry->IsLive(); });
    }

    void Raise(Args... args) const {
        const auto entries = _entries;
        if (!entries) return;
        for (const auto& entry : *entries) {
            if (!entry->IsLive()) continue;
            if (entry->bound) {
                entry->bound(*entry->owner.GetTracked(), args...);
            } else {
                entry->handler(args...);
            }
        }
    }

    /// Adds a handler named in a scene file. Unlike subscriptions, clones inherit these.
    void Bind(const Tracked& owner, BoundHandler handler) {
        Add({.owner = owner, .hasOwner = true, .bound = std::move(handler)});
    }

    template <class Visit>
    void ForEachBinding(Visit&& visit) const {
        if (!_entries) return;
        for (const auto& entry : *_entries) {
            if (entry->bound && entry->IsLive()) visit(*entry->owner.GetTracked(), entry->bound);
        }
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        bool hasOwner = false;
        Handler handler;
        BoundHandler bound;
        SubscriptionId id{};
        bool isRemoved = false;

        bool IsLive() const { return !isRemoved && (!hasOwner || owner); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    SubscriptionId Add(Entry entry) {
        entry.id = SubscriptionId{++_lastId};
        auto entries = LiveEntries();
        entries->push_back(std::make_shared<Entry>(std::move(entry)));
        _entries = std::move(entries);
        return SubscriptionId{_lastId};
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!_entries) return;
        for (const auto& entry : *_entries) entry->isRemoved |= matches(*entry);
        _entries = LiveEntries();
    }

    std::shared_ptr<Entries> LiveEntries() const {
        auto live = std::make_shared<Entries>();
        if (!_entries) return live;
        for (const auto& entry : *_entries) {
            if (entry->IsLive()) live->push_back(entry);
        }
        return live;
    }

    std::shared_ptr<const Entries> _entries;  // replaced, never changed: a raise keeps the list it began with
    uint64_t _lastId = 0;
};

}  // namespace gobble
