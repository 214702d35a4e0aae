#include "velora/core/LifecycleManager.h"

namespace gobble::velora {

void LifecycleManager::AddDisposable(std::shared_ptr<IDisposable> item) {
    _items.push_back(std::move(item));
}

void LifecycleManager::Dispose() {
    // By index, because an item may add another while it is released.
    for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->Dispose();
    _items.clear();
}

}  // namespace gobble::velora
