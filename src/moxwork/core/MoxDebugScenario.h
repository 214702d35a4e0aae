#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "moxwork/core/MoxBaseScenario.h"
#include "moxwork/core/MoxSystemInfo.h"

namespace gobble::mox {

class MoxDebugScenario;

/// The number of frames after which a debug scenario starts its averages afresh.
enum class AvgResetDuration { Always = 1, VeryFast = 30, Fast = 60, Normal = 120, Slow = 300, Never = 2147483647 };

/// Leads from a debug scenario's scene object back to the scenario.
class MoxDebugScenarioBehaviour final : public Component {
public:
    /// Null once the scenario is gone.
    MoxDebugScenario* Scenario() const { return _scenario; }

private:
    friend class MoxDebugScenario;

    MoxDebugScenario* _scenario = nullptr;  // cleared by the scenario's destructor

    SCENE_FIELDS(MoxDebugScenarioBehaviour)
};

/// A scenario that times its systems' `Initialize` and `Execute`, and shows the totals in the name of a scene object.
class MoxDebugScenario : public MoxBaseScenario {
public:
    using Infos = std::vector<std::shared_ptr<MoxSystemInfo>>;

    static inline AvgResetDuration avgResetDuration = AvgResetDuration::Never;
    bool isPaused = false;

    explicit MoxDebugScenario(std::string aName);
    MoxDebugScenario(const MoxDebugScenario&) = delete;
    MoxDebugScenario& operator=(const MoxDebugScenario&) = delete;
    ~MoxDebugScenario() override;

    using MoxBaseScenario::Add;
    using MoxBaseScenario::Remove;
    std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int aPriority) override;
    std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> aSystem) override;

    void Initialize() override;
    void Execute() override;
    /// Executes once, even while paused.
    void Step();
    /// Reaches into nested debug scenarios.
    void ResetDurations();

    int SystemsCount() const { return static_cast<int>(_systems.size()); }
    int InitializeSystemsCount() const { return static_cast<int>(_initializeSystems.size()); }
    int ExecuteSystemsCount() const { return static_cast<int>(_executeSystems.size()); }
    /// These two count the systems of a nested debug scenario in its place.
    int TotalInitializeSystemsCount() const;
    int TotalExecuteSystemsCount() const;

    /// Of the last run, in milliseconds.
    double TotalDuration() const { return _totalDuration; }
    /// In order of addition; a system has one record, whichever lists it is on.
    const Infos& InitializeSystemInfos() const { return _initializeInfos; }
    const Infos& ExecuteSystemInfos() const { return _executeInfos; }
    /// Empty once the object has been destroyed.
    Ref<SceneObject> Container() const;

private:
    template <class T>
    void RunTimed(const SystemList<T>& aList, const Infos& aInfos, void (T::*aPhase)());
    void UpdateName();

    Ref<MoxDebugScenarioBehaviour> _behaviour;
    Infos _initializeInfos;
    Infos _executeInfos;
    double _totalDuration = 0.0;
    double _namedAt = 0.0;  // game time
};

}  // namespace gobble::mox
