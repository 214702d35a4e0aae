/*
 * Chooses between recording and replaying a level's solution and can write the tracks out as scene
 * text. Initialize gathers the collaborators and settles the flags that Activate then reads, so it
 * has to run first. In replay the work passes to SolutionPlayer, with callbacks that stop the
 * eraser and end its solution mode. In recording, points go to TrackRecorder, each finished stroke
 * is shown by TrackIndicator, and OnDestroy prints the result.
 */
#include "game/solution/SolutionController.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Reflection.h"
#include "engine/motion/Rotator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/balls/BallController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/level/TutorialController.h"
#include "game/sand/BaseEraser.h"
#include "game/sand/IFingerEraser.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/solution/SolutionPlayer.h"
#include "game/solution/TrackIndicator.h"
#include "game/solution/TrackRecorder.h"

namespace gobble::game {
namespace {

// In characters, indentation included; it limits the lines of a track's positions.
constexpr size_t kSceneLineWidth = 120;

std::string SceneValue(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // A backslash goes before quotes and backslashes, so that neither ends the quoted text
        // early: a"b becomes "a\"b".
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}
std::string SceneValue(float value) {
    return fmt::format("{}", value);
}
std::string SceneValue(Vec2 point) {
    // Two decimals: (1.234, 5) is written as [1.23, 5.00].
    return fmt::format("[{:.2f}, {:.2f}]", point.x, point.y);
}
template <NamedEnum E>
std::string SceneValue(E value) {
    return EnumName(value);
}
// From the top of the scene, so that the text holds wherever it is pasted in the level.
std::string SceneValue(const Ref<SceneObject>& object) {
    return object ? "/" + object->Path() : "~";
}
template <class T>
std::string SceneValue(const Ref<T>& component) {
    // Components are named by the object that holds them, and an empty reference becomes "~". A
    // Ref<SceneObject> takes the plain overload above, which wins over this template.
    return component ? "/" + component->GetObject().Path() : "~";
}

/// A track's list of actions, one field a line.
template <class Record>
void AppendActions(std::string& text, std::string_view name, const std::vector<Record>& actions) {
    // A kind without actions leaves out its key altogether.
    if (actions.empty()) return;
    text += fmt::format("            {}:\n", name);
    for (const Record& action : actions) {
        bool isFirst = true;
        ForEachField(action, [&](std::string_view field, const auto& value) {
            // The dash opens a new list entry and the two blanks align the fields after it. The
            // SceneValue overloads have to stand above this template, since the one for float
            // could not be found from here otherwise.
            text += fmt::format("              {}{}: {}\n", isFirst ? "- " : "  ", field, SceneValue(value));
            isFirst = false;
        });
    }
}

}  // namespace

void SolutionController::OnValidate() const {
    // A track without points is rejected as a data error, so that a replay can count on a first
    // point to start from.
    for (const TrackItem& track : _trackList) {
        if (track.positions.empty()) throw DataError(fmt::format("the track '{}' has no points", track.name));
    }
}

void SolutionController::Initialize() {
    // Inactive children are searched too, so these helpers may be switched off in the scene.
    _trackIndicator = GetComponentInChildren<TrackIndicator>(Search::IncludeInactive);
    _trackRecorder = GetComponentInChildren<TrackRecorder>(Search::IncludeInactive);
    _solutionPlayer = GetComponentInChildren<SolutionPlayer>(Search::IncludeInactive);
    _tutorialController = LevelControlManager::Get<TutorialController>();
    // Either eraser of a level: the replay draws through what they share.
    _gamePlay = LevelControlManager::Get<IFingerEraser>();
    _eraserController = LevelControlManager::Get<BaseEraser>();

    // The line is as wide as the hole the finger leaves: a radius of 0.4 gives 0.8. Without an
    // eraser the default of 1 stays.
    if (_gamePlay) _trackLineWidth = 2 * _gamePlay->EraserHoleRadius();
    if (!Engine::IsEditor()) Recording = false;

    ScrapeToSnackConfig& config = GameConfig();
    _minDistBetweenPoints = config.HintTrackDistance;
    // These switches come before AutoTest is read below, so that the scene's own flag takes effect
    // in the same call. Auto-test then raises NeedShowSolution, and Activate replays without a
    // hint having been asked for.
    if (Autotest) config.SetAutotest(1);
    if (LevelRepeate) config.SetRepeatLevel(true);
    _autoTest = config.AutoTest > 0;
    if (_autoTest) NeedShowSolution = true;
}

void SolutionController::Activate() {
    // Recording wins when both flags are set.
    if (Recording) {
        StartRecordMode();
    } else if (NeedShowSolution) {
        StartPlayMode();
    }
}

void SolutionController::StartRecordMode() {
    if (const Ref<BallController> balls = LevelControlManager::Get<BallController>()) balls->SetLockDie();
    _trackRecorder->Initialize(*this);
    _trackIndicator->SetLineWidth(_trackLineWidth);
}

void SolutionController::StartPlayMode() {
    if (_trackList.empty()) {
        Delay::Second(*this, kNoTrackCompleteDelay, [] { GameManager::Get<LevelFlowController>()->CompleteLevel(); });
        return;
    }
    _gamePlay->SolutionMode(true);
    // Initialize comes before the other calls on the player, as it hands over the tracks and
    // resets the position that Play starts from. Auto-test and the least distance are set before
    // Play too, so they hold from the first track on.
    _solutionPlayer->Initialize(_trackList, *_trackIndicator);
    _solutionPlayer
        ->OnCallbackAllOver([this] {
            _eraserController->Stop();
            _gamePlay->SolutionMode(false);
        })
        .OnCallbacTrackOver([this] { _eraserController->Stop(); });
    _solutionPlayer->SetAutoTest(_autoTest);
    _solutionPlayer->SetMinDistBetweenPoints(_minDistBetweenPoints);
    _solutionPlayer->ActionsOnActivate();
    _solutionPlayer->Play();
    if (_tutorialController) _tutorialController->Deactivate();
}

void SolutionController::RecordNewTrackPosition(Vec2 point) {
    if (Recording && _trackRecorder) _trackRecorder->RecordNewPosition(point);
}

void SolutionController::RecordAndShowNextTrack() {
    // A finger-up that erased nothing has an empty stroke and makes no track. If RecordNewTrack
    // gives nothing, the index stays and the next stroke tries the same number.
    if (!Recording || !_trackRecorder || _trackRecorder->Stroke().empty()) return;
    const std::optional<TrackItem> track = _trackRecorder->RecordNewTrack(_recordTrackIndex);
    if (!track) return;
    _trackIndicator->Clear();
    _trackIndicator->ShowTrack(track->positions);
    _trackRecorder->Clear();
    ++_recordTrackIndex;
    _hasRecorded = true;
}

std::string SolutionController::TracksAsScene() const {
    std::string text = "    Solution:\n      SolutionController:\n        trackList:\n";
    for (const TrackItem& track : _trackList) {
        text += fmt::format("          - name: {}\n            startDelay: {}\n", track.name, track.startDelay);
        // Wrapped as the level files are, under the first point.
        const std::string opening = "            positions: [";
        std::string line = opening;
        for (size_t i = 0; i < track.positions.size(); ++i) {
            const std::string point = fmt::format("[{:.2f}, {:.2f}]", track.positions[i].x, track.positions[i].y);
            const bool isLast = i + 1 == track.positions.size();
            // The 1 keeps room for the comma or the closing bracket. The opening takes 24
            // characters and a point such as [1.00, 2.00] takes 12, or 14 with its comma and
            // blank, so six fit and the seventh would make 121. The first point stays on the
            // opening line whatever its length.
            if (i > 0 && line.size() + point.size() + 1 > kSceneLineWidth) {
                line.pop_back();  // the blank after the comma
                text += line + "\n";
                line = std::string(opening.size(), ' ');
            }
            line += point + (isLast ? "" : ", ");
        }
        text += line + "]\n";
        AppendActions(text, "RigidbodyAction", track.RigidbodyAction);
        AppendActions(text, "RotatorAction", track.RotatorAction);
        AppendActions(text, "PositionChangeAction", track.PositionChangeAction);
        AppendActions(text, "ActionStatus", track.ActionStatus);
        AppendActions(text, "DestroyObject", track.DestroyObject);
    }
    return text;
}

// Recording changes only the scene in memory: the designer pastes what is printed here into the level's file.
void SolutionController::OnDestroy() {
    // Nothing is printed unless a stroke really became a track.
    if (!Recording || !_hasRecorded) return;
    fmt::print("# The solution recorded in {}, to go under its Level's children:\n{}", GetObject().GetScene().Name(),
               TracksAsScene());
    // Pushes the text out at once, as stdout may hold it in a buffer when it isn't a terminal.
    std::fflush(stdout);
}

}  // namespace gobble::game
