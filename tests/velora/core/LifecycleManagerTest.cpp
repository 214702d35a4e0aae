/*
 * Checks how LifecycleManager releases its items and how ReplaceableContainer tells of swaps,
 * through doubles that record into vectors. Each Item holds a reference to a list owned by the
 * test, which is therefore declared before the manager and outlives both it and the items.
 * Clearing the list between the two rounds of Dispose keeps their results apart.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "velora/core/LifecycleManager.h"
#include "velora/core/ReplaceableContainer.h"

namespace gobble::velora {
namespace {

using testing::ElementsAre;

/// Notes its release in a shared list, and throws instead when told to.
struct Item final : IDisposable {
    Item(std::vector<std::string>& released, std::string name, bool throws = false)
        : released(released), name(std::move(name)), throws(throws) {}

    void Dispose() override {
        if (throws) throw std::runtime_error(name);
        released.push_back(name);
    }

    std::vector<std::string>& released;
    std::string name;
    bool throws;
};

TEST(LifecycleManagerTest, ReleasesInOrderOnceAndStopsAtAnItemThatThrows) {
    std::vector<std::string> released;
    LifecycleManager manager;
    const auto a = std::make_shared<Item>(released, "a");
    manager.AddDisposable(a);
    // A duplicate is kept as an entry of its own, so "a" is released twice.
    manager.AddDisposable(a);
    manager.AddDisposable(std::make_shared<Item>(released, "b"));
    manager.Dispose();
    // The first call has emptied the manager, so this one adds nothing.
    manager.Dispose();
    EXPECT_THAT(released, ElementsAre("a", "a", "b"));

    released.clear();
    const auto failing = std::make_shared<Item>(released, "x", true);
    manager.AddDisposable(failing);
    manager.AddDisposable(std::make_shared<Item>(released, "c"));
    EXPECT_THROW(manager.Dispose(), std::runtime_error);
    EXPECT_THAT(released, ElementsAre());

    failing->throws = false;
    // Both items are still held after the failure, so this pass begins again with "x" and goes on
    // to "c".
    manager.Dispose();
    EXPECT_THAT(released, ElementsAre("x", "c"));
}

/// Notes each swap together with what the container holds while it is told.
struct Listener final : IReplaceableContainer<int>::IListener {
    void OnItemReplaced(const std::shared_ptr<int>& oldItem, const std::shared_ptr<int>& newItem) override {
        swaps.push_back({*oldItem, *newItem, *container->GetItem()});
    }

    const IReplaceableContainer<int>* container = nullptr;
    std::vector<std::vector<int>> swaps;
};

TEST(ReplaceableContainerTest, TellsOfEverySwapOnceTheNewItemIsInPlace) {
    Listener listener;
    const auto first = std::make_shared<int>(1);
    ReplaceableContainer<int> container(first, listener);
    // Container and listener need each other, so the pointer is set late; a notice from the
    // constructor would dereference null.
    listener.container = &container;
    EXPECT_TRUE(listener.swaps.empty());

    container.ReplaceItem(std::make_shared<int>(2));
    // Swapping an item for itself is still told, as {2, 2, 2}.
    container.ReplaceItem(container.GetItem());
    EXPECT_THAT(listener.swaps, ElementsAre(ElementsAre(1, 2, 2), ElementsAre(2, 2, 2)));
}

}  // namespace
}  // namespace gobble::velora
