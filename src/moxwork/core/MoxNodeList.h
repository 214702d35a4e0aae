#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "moxwork/extensions/ListExtension.h"

namespace gobble::mox {

/// The nodes of a family, in order of addition. While it is locked, changes wait for the last unlock.
template <class T>
class MoxNodeList {
public:
    using Node = std::shared_ptr<T>;
    using NodeChangeDelegate = Event<T&>;
    enum class PendingChange { Add, Remove };

    /// Both come before the change. Their handlers must not lock or unlock this list.
    NodeChangeDelegate EventNodeAdded;
    NodeChangeDelegate EventNodeRemoved;

    int Count() const { return static_cast<int>(_nodes.size()); }
    bool IsLocked() const { return _lockCount > 0; }
    /// Throws outside the list.
    Node operator[](int aIndex) const { return _nodes.at(aIndex); }
    Node FirstOrNull() const { return ListExtension::First(_nodes); }
    Node LastOrNull() const { return ListExtension::Last(_nodes); }

    void Add(Node aNode) {
        if (IsLocked()) {
            _pending.emplace_back(std::move(aNode), PendingChange::Add);
            return;
        }
        EventNodeAdded.Raise(*aNode);
        _nodes.push_back(std::move(aNode));
    }

    void Remove(Node aNode) {
        if (IsLocked()) {
            _pending.emplace_back(std::move(aNode), PendingChange::Remove);
            return;
        }
        EventNodeRemoved.Raise(*aNode);
        if (const auto found = std::ranges::find(_nodes, aNode); found != _nodes.end()) _nodes.erase(found);
    }

    void Lock() { ++_lockCount; }

    void Unlock() {
        _lockCount = std::max(_lockCount - 1, 0);
        if (IsLocked()) return;
        for (const auto& [node, change] : std::exchange(_pending, {})) {
            if (change == PendingChange::Add) {
                Add(node);
            } else {
                Remove(node);
            }
        }
    }

private:
    std::vector<Node> _nodes;
    std::vector<std::pair<Node, PendingChange>> _pending;
    int _lockCount = 0;
};

}  // namespace gobble::mox
