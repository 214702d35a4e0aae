#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace gobble {

class Tracked;

namespace detail {

struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
};

// A raw array, so that handles can still be tested while statics are being destroyed. Slot 0 is never used.
extern Slot* slots;

/// Names one occupant of a slot. A slot's generation moves on when its occupant goes.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return index != 0 && slots[index].generation == generation; }
    bool operator==(const Handle&) const = default;
};

[[noreturn]] void ThrowDeadRef(bool wasSet, const std::type_info& pointerType);

}  // namespace detail

/// The base of everything that a Ref can point to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

protected:
    /// Makes every Ref to this test false, ahead of the destructor.
    void ExpireRefs();

private:
    template <class T>
    friend class Ref;

    detail::Handle _handle;
};

/// A handle that tests false once its target is gone, and throws if it is used then.
/// T is a Tracked class, or an interface that a Tracked class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            _handle = static_cast<const Tracked*>(target)->_handle;
        } else {
            _handle = dynamic_cast<const Tracked&>(*target)._handle;
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _handle(other._handle) {}

    explicit operator bool() const { return _handle.IsAlive(); }

    /// Null when empty or gone. For use within one call; never store it.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }

    T* operator->() const {
        if (!_handle.IsAlive()) detail::ThrowDeadRef(_handle.index != 0, typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class or interface; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetTracked());
    }

    Tracked* GetTracked() const { return _handle.IsAlive() ? detail::slots[_handle.index].target : nullptr; }

    /// Compares identity, also after the target has gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other._handle;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    detail::Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace gobble
