#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace gobble::sdk {

namespace detail {

template <class Interface>
std::shared_ptr<Interface>& BackEnd() {
    // Never destroyed: an SDK's threads may still call in while the process exits.
    static auto& backEnd = *new std::shared_ptr<Interface>();
    return backEnd;
}

[[noreturn]] void ThrowMissingBackEnd(const std::type_info& interface);

}  // namespace detail

/// Chooses what serves an SDK interface. The app does this once, before the first scene is loaded.
template <class Interface>
void Provide(std::shared_ptr<Interface> backEnd) {
    detail::BackEnd<Interface>() = std::move(backEnd);
}

/// What serves an SDK interface; throws when the app provided nothing. Any thread.
template <class Interface>
Interface& Get() {
    const std::shared_ptr<Interface>& backEnd = detail::BackEnd<Interface>();
    if (!backEnd) detail::ThrowMissingBackEnd(typeid(Interface));
    return *backEnd;
}

}  // namespace gobble::sdk
