#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "moxwork/core/ISystem.h"

namespace gobble::mox {

/// A system, seen through one of its interfaces, and its priority.
template <class T>
class MoxPriorityPair {
public:
    MoxPriorityPair(std::shared_ptr<T> aSystem, int aPriority) : _system(std::move(aSystem)), _priority(aPriority) {}

    const std::shared_ptr<T>& System() const { return _system; }
    int Priority() const { return _priority; }

private:
    std::shared_ptr<T> _system;
    int _priority;
};

/// Runs each phase on its systems: highest priority first, and the newest first among equals. It is a system itself,
/// so scenarios nest. Systems must not be added or removed while a phase is running.
class MoxBaseScenario : public ISystem,
                        public IInitializeSystem,
                        public IDeinitializeSystem,
                        public IExecuteSystem,
                        public IExecuteFixedSystem,
                        public IExecuteLateSystem,
                        public ICleanupSystem,
                        public IEnableSystem,
                        public IDisableSystem,
                        public IResetSystem {
public:
    enum class PendingChange { Add, Remove };

    std::string Name;

    explicit MoxBaseScenario(std::string aName) : Name(std::move(aName)) {}

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Initialize() override;
    void Deinitialize() override;
    void Execute() override;
    void ExecuteFixed() override;
    void ExecuteLate() override;
    void Cleanup() override;
    void Enable() override;
    void Disable() override;
    void Reset() override;

    /// A system that is added twice runs twice.
    virtual std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int aPriority);
    /// Takes out every entry of the system, and tells it so even if there was none.
    virtual std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> aSystem);

    template <std::derived_from<ISystem> T>
    std::shared_ptr<T> Add(int aPriority) {
        auto system = std::make_shared<T>();
        Add(system, aPriority);
        return system;
    }

    /// The system of that type with the lowest priority, or null.
    template <class T>
    std::shared_ptr<T> Get() const {
        for (const MoxPriorityPair<ISystem>& pair : _systems) {
            if (auto system = std::dynamic_pointer_cast<T>(pair.System())) return system;
        }
        return nullptr;
    }

    template <class T>
    std::shared_ptr<T> Remove() {
        std::shared_ptr<T> system = Get<T>();
        if (system) Remove(std::dynamic_pointer_cast<ISystem>(system));
        return system;
    }

    /// A scenario never defers changes to its systems.
    bool IsLocked() const { return false; }

protected:
    /// Sorted by ascending priority.
    template <class T>
    using SystemList = std::vector<MoxPriorityPair<T>>;

    /// Visits the systems in running order.
    template <class T, class Visitor>
    static void Walk(const SystemList<T>& aList, Visitor aVisit) {
        for (std::size_t i = aList.size(); i-- > 0;) {
            const std::shared_ptr<T> system = aList.at(i).System();
            aVisit(*system);
        }
    }

    bool _enabled = true;
    SystemList<ISystem> _systems;
    SystemList<IInitializeSystem> _initializeSystems;
    SystemList<IDeinitializeSystem> _deinitializeSystems;
    SystemList<IExecuteSystem> _executeSystems;
    SystemList<IExecuteFixedSystem> _executeFixedSystems;
    SystemList<IExecuteLateSystem> _executeLateSystems;
    SystemList<IEnableSystem> _enableSystems;
    SystemList<IDisableSystem> _disableSystems;
    SystemList<ICleanupSystem> _cleanupSystems;
    SystemList<IResetSystem> _resetSystems;

private:
    template <class Visitor>
    void ForEachList(Visitor aVisit);
};

}  // namespace gobble::mox
