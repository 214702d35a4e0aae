#pragma once

#include <memory>
#include <vector>

namespace gobble::velora {

/// Something that has to be released when the kit ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

/// Collects what has to be released when the kit ends.
class ILifecycleManager {
public:
    virtual ~ILifecycleManager() = default;

    virtual void AddDisposable(std::shared_ptr<IDisposable> item) = 0;
    virtual void Dispose() = 0;
};

/// Releases its items in the order they were added. An item that throws stops it and leaves the list as it is.
class LifecycleManager final : public ILifecycleManager {
public:
    void AddDisposable(std::shared_ptr<IDisposable> item) override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<IDisposable>> _items;
};

}  // namespace gobble::velora
