#pragma once

#include <memory>

#include "engine/scene/Routine.h"

namespace gobble::velora {

/// Starts a service over several frames.
template <class Service>
class IServiceInitializer {
public:
    virtual ~IServiceInitializer() = default;

    /// Hands the service back at once; it is started when the routine has ended.
    virtual Routine Initialize(std::shared_ptr<Service>& service) = 0;
};

/// Makes the initializer of a service from what it needs.
template <class Context, class Service>
class IServiceInitializerFactory {
public:
    virtual ~IServiceInitializerFactory() = default;

    virtual std::shared_ptr<IServiceInitializer<Service>> Create(const Context& context) const = 0;
};

}  // namespace gobble::velora
