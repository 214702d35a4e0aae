/*
 * Times each system's share of a scenario's `Initialize` and `Execute`, and shows the sum in the
 * name of a scene object. `Add` files a record for a system beside the base class's own lists;
 * `RunTimed` walks those lists, looks each system's record up by address and skips the system if
 * the record is inactive. The measured times go into the record and into `_totalDuration`, which
 * `UpdateName` prints. Nested debug scenarios are recognised by a cast, and their scene objects
 * hang below the parent's.
 */
#include "moxwork/core/MoxDebugScenario.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/scene/Time.h"

namespace gobble::mox {
namespace {

constexpr double kSecondsBetweenNames = 0.25;
constexpr int kLargestShownCount = 100;
constexpr int kDurationDecimals = 3;

// A count of 100 is shown as "100", and 101 as ">100".
std::string CountText(int count) {
    return count > kLargestShownCount ? fmt::format(">{}", kLargestShownCount) : std::to_string(count);
}

// Null for a null pointer as well as for a system of another class.
template <class T>
MoxDebugScenario* AsDebugScenario(const std::shared_ptr<T>& system) {
    return dynamic_cast<MoxDebugScenario*>(system.get());
}

std::shared_ptr<MoxSystemInfo> FindInfo(const MoxDebugScenario::Infos& infos, const ISystem* system) {
    const auto found = std::ranges::find_if(infos, [&](const auto& info) { return info->System().get() == system; });
    return found == infos.end() ? nullptr : *found;
}

// A nested debug scenario adds its own total instead of 1: two plain systems and a nested scenario
// of three make 5, and an empty nested one adds 0.
int CountNested(const auto& list, int (MoxDebugScenario::*total)() const) {
    int count = 0;
    for (const auto& pair : list) {
        const MoxDebugScenario* nested = AsDebugScenario(pair.System());
        count += nested ? (nested->*total)() : 1;
    }
    return count;
}

}  // namespace

MoxDebugScenario::MoxDebugScenario(std::string aName)
    : MoxBaseScenario(std::move(aName)),
      _behaviour(SceneObject::Create(Name)->AddComponent<MoxDebugScenarioBehaviour>()) {
    // The way back from the scene object; the destructor clears it, because the object can outlive
    // the scenario.
    _behaviour->_scenario = this;
    UpdateName();
}

MoxDebugScenario::~MoxDebugScenario() {
    if (_behaviour) _behaviour->_scenario = nullptr;
}

std::shared_ptr<ISystem> MoxDebugScenario::Add(std::shared_ptr<ISystem> aSystem, int aPriority) {
    // Both lists are searched before either grows, so a system of both kinds puts the same record
    // on both, and a second addition makes no new record.
    if (aSystem && !FindInfo(_initializeInfos, aSystem.get()) && !FindInfo(_executeInfos, aSystem.get())) {
        const auto info = std::make_shared<MoxSystemInfo>(aSystem);
        if (info->IsInitializeSystem()) _initializeInfos.push_back(info);
        if (info->IsExecuteSystem()) _executeInfos.push_back(info);
    }
    if (const MoxDebugScenario* nested = AsDebugScenario(aSystem); nested && nested->_behaviour && _behaviour) {
        nested->_behaviour->GetTransform().SetParent(_behaviour->GetTransform());
    }
    return MoxBaseScenario::Add(std::move(aSystem), aPriority);
}

std::shared_ptr<ISystem> MoxDebugScenario::Remove(std::shared_ptr<ISystem> aSystem) {
    const std::shared_ptr<MoxSystemInfo> executeInfo = FindInfo(_executeInfos, aSystem.get());
    // A system without a record gives null here, which equals no element, so nothing is erased.
    std::erase(_executeInfos, executeInfo);
    std::erase(_initializeInfos, FindInfo(_initializeInfos, aSystem.get()));
    if (const MoxDebugScenario* nested = AsDebugScenario(aSystem); nested && executeInfo && nested->_behaviour) {
        nested->Container()->Destroy();
    }
    return MoxBaseScenario::Remove(std::move(aSystem));
}

template <class T>
void MoxDebugScenario::RunTimed(const SystemList<T>& aList, const Infos& aInfos, void (T::*aPhase)()) {
    // The engine's clocks stand still within a frame, so they cannot time a part of one.
    using Stopwatch = std::chrono::steady_clock;

    _totalDuration = 0.0;
    Walk(aList, [&](T& system) {
        // Records are compared by `ISystem` address, and that base may lie elsewhere in the object
        // than T does, hence the cast.
        const std::shared_ptr<MoxSystemInfo> info = FindInfo(aInfos, dynamic_cast<ISystem*>(&system));
        if (!info->isActive) return;
        const Stopwatch::time_point start = Stopwatch::now();
        (system.*aPhase)();
        // In milliseconds. If the phase throws, this line is not reached and the run goes
        // unrecorded.
        const double duration = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        info->AddDuration(duration);
        _totalDuration += duration;
    });
}

void MoxDebugScenario::Initialize() {
    RunTimed(_initializeSystems, _initializeInfos, &IInitializeSystem::Initialize);
    UpdateName();
}

void MoxDebugScenario::Execute() {
    if (!isPaused && _enabled) Step();
}

void MoxDebugScenario::Step() {
    // Resetting before the run makes this frame the first of the new average. With `VeryFast` it
    // happens on frames 0, 30, 60 and so on; with `Always`, x % 1 is 0 on every frame.
    if (Time::FrameCount() % static_cast<int>(avgResetDuration) == 0) ResetDurations();
    RunTimed(_executeSystems, _executeInfos, &IExecuteSystem::Execute);
    // Formats the name at most about four times per second of game time, not on every frame.
    if (Time::Now() - _namedAt >= kSecondsBetweenNames) UpdateName();
}

void MoxDebugScenario::ResetDurations() {
    for (const auto& info : _initializeInfos) info->ResetDurations();
    for (const auto& info : _executeInfos) {
        info->ResetDurations();
        if (MoxDebugScenario* nested = AsDebugScenario(info->System())) nested->ResetDurations();
    }
}

int MoxDebugScenario::TotalInitializeSystemsCount() const {
    return CountNested(_initializeSystems, &MoxDebugScenario::TotalInitializeSystemsCount);
}

int MoxDebugScenario::TotalExecuteSystemsCount() const {
    return CountNested(_executeSystems, &MoxDebugScenario::TotalExecuteSystemsCount);
}

Ref<SceneObject> MoxDebugScenario::Container() const {
    return _behaviour ? &_behaviour->GetObject() : nullptr;
}

void MoxDebugScenario::UpdateName() {
    // Set even when the object is gone, so that `Step` keeps to its interval.
    _namedAt = Time::Now();
    if (!_behaviour) return;
    // The counts are of this scenario's own lists; a nested scenario counts as one here.
    Container()->name =
        fmt::format("{} ({} ini, {} exe, {} ms)", Name, CountText(InitializeSystemsCount()),
                    CountText(ExecuteSystemsCount()), NumberText::UpTo(_totalDuration, kDurationDecimals));
}

}  // namespace gobble::mox
