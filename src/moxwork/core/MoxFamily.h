#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Error.h"
#include "moxwork/core/MoxEntity.h"
#include "moxwork/core/MoxNodeList.h"
#include "moxwork/core/MoxNodePool.h"
#include "moxwork/utils/MoxArray.h"

namespace gobble::mox {

template <class T = void>
class IFamily;

/// A family as the registry sees it, whatever its node type.
template <>
class IFamily<> {
public:
    virtual ~IFamily() = default;
    virtual void ComponentAdded(MoxEntity& aEntity, const MoxComponentType& aComponentType) = 0;
    virtual void ComponentRemoved(MoxEntity& aEntity, const MoxComponentType& aComponentType) = 0;
    virtual void EntityAdded(MoxEntity& aEntity) = 0;
    virtual void EntityRemoved(MoxEntity& aEntity) = 0;
};

/// A family with its nodes.
template <class T>
class IFamily : public IFamily<> {
public:
    virtual const std::shared_ptr<MoxNodeList<T>>& Nodes() const = 0;
};

/// Keeps one node for each entity that has all the components of the node type T.
template <class T>
class MoxFamily final : public IFamily<T> {
public:
    /// Throws if the node type has two properties of one type.
    explicit MoxFamily(std::shared_ptr<MoxNodePool<T>> aPool = nullptr)
        : _pool(aPool ? std::move(aPool) : std::make_shared<MoxNodePool<T>>()) {
        T sample;
        ForEachProperty(sample, [&]<class C>(Ref<C>&) {
            const MoxComponentType type = MoxComponentType::Of<C>();
            if (MoxArray::Contains(_components, type))
                throw InvalidOperationError("A node names a component type twice.");
            _components.push_back(type);
        });
    }

    const std::shared_ptr<MoxNodeList<T>>& Nodes() const override { return _nodes; }

    void ComponentAdded(MoxEntity& aEntity, const MoxComponentType&) override { EntityAdded(aEntity); }

    /// Only the very class that the node names counts, not one derived from it.
    void ComponentRemoved(MoxEntity& aEntity, const MoxComponentType& aComponentType) override {
        if (MoxArray::Contains(_components, aComponentType)) EntityRemoved(aEntity);
    }

    void EntityAdded(MoxEntity& aEntity) override {
        if (_entities.contains(aEntity.Id()) || !Matches(aEntity)) return;
        const std::shared_ptr<T> node = _pool->Get();
        _entities.emplace(aEntity.Id(), node);
        ForEachProperty(*node, [&]<class C>(Ref<C>& property) { property = aEntity.Get<C>(); });
        _nodes->Add(node);
    }

    void EntityRemoved(MoxEntity& aEntity) override {
        const auto entry = _entities.extract(aEntity.Id());
        if (!entry) return;
        _pool->Add(entry.mapped());
        _nodes->Remove(entry.mapped());
    }

private:
    template <class Visitor>
    static void ForEachProperty(T& aNode, Visitor aVisit) {
        if constexpr (requires { aNode.ForEachProperty(aVisit); }) aNode.ForEachProperty(aVisit);
        if constexpr (Reflected<T>) ForEachField(aNode, [&](std::string_view, auto& property) { aVisit(property); });
    }

    bool Matches(const MoxEntity& aEntity) const {
        return std::ranges::all_of(_components, [&](const MoxComponentType& type) { return aEntity.Has(type); });
    }

    std::shared_ptr<MoxNodeList<T>> _nodes = std::make_shared<MoxNodeList<T>>();
    std::map<std::uint64_t, std::shared_ptr<T>> _entities;  // by entity id
    std::vector<MoxComponentType> _components;
    std::shared_ptr<MoxNodePool<T>> _pool;
};

}  // namespace gobble::mox
