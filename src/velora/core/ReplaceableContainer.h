#pragma once

#include <memory>
#include <utility>

namespace gobble::velora {

/// Holds one item that can be swapped at run time.
template <class T>
class IReplaceableContainer {
public:
    /// Hears of each swap, after the new item is in place.
    class IListener {
    public:
        virtual ~IListener() = default;

        virtual void OnItemReplaced(const std::shared_ptr<T>& oldItem, const std::shared_ptr<T>& newItem) = 0;
    };

    virtual ~IReplaceableContainer() = default;

    virtual void ReplaceItem(std::shared_ptr<T> item) = 0;
    virtual std::shared_ptr<T> GetItem() const = 0;
};

/// The container with one listener, which has to outlive it.
template <class T>
class ReplaceableContainer final : public IReplaceableContainer<T> {
public:
    using IListener = typename IReplaceableContainer<T>::IListener;

    ReplaceableContainer(std::shared_ptr<T> item, IListener& listener) : _item(std::move(item)), _listener(listener) {}

    void ReplaceItem(std::shared_ptr<T> item) override {
        const std::shared_ptr<T> oldItem = std::exchange(_item, item);
        _listener.OnItemReplaced(oldItem, item);
    }

    std::shared_ptr<T> GetItem() const override { return _item; }

private:
    std::shared_ptr<T> _item;
    IListener& _listener;
};

}  // namespace gobble::velora
