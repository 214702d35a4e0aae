#pragma once

#include <memory>
#include <tuple>

#include "moxwork/core/ISystem.h"
#include "moxwork/core/MoxEngine.h"

namespace gobble::mox {

template <class... Types>
class MoxSimpleSystem;

/// A system that executes and does nothing, to derive from. Its two fields are for its owner's use.
template <>
class MoxSimpleSystem<> : public ISystem, public IExecuteSystem {
public:
    MoxEngine* Engine = nullptr;
    int Priority = 0;

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override {}
};

/// Calls `UpdateNode` for each entity that has these components, the newest first. The list is not locked meanwhile.
template <class... Types>
class MoxSimpleSystem : public MoxSimpleSystem<> {
public:
    void AddedToEngine() override { _nodes = MoxEngine::GetNodes<Node>(); }
    void RemovedFromEngine() override { MoxEngine::ReleaseNodes(_nodes); }

    void Execute() override {
        const auto nodes = _nodes;
        if (!nodes) return;
        for (int i = nodes->Count() - 1; i >= 0; --i) {
            std::apply([this](Ref<Types>... components) { UpdateNode(components...); }, (*nodes)[i]->Components());
        }
    }

    /// The handles test false for an entity that was destroyed without being removed.
    virtual void UpdateNode(Ref<Types>...) {}

private:
    using Node = MoxNode<Types...>;

    std::shared_ptr<MoxNodeList<Node>> _nodes;
};

}  // namespace gobble::mox
