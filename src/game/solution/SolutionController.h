#pragma once

#include <string>
#include <vector>

#include "game/shell/Controllers.h"
#include "game/solution/TrackItem.h"

namespace gobble::game {

class BaseEraser;
class IFingerEraser;
class SolutionPlayer;
class TrackIndicator;
class TrackRecorder;
class TutorialController;

/// Holds a level's solution, and guides the player's finger along it. In the editor it can record one instead.
class SolutionController final : public Component, public ILevelController {
public:
    /// The next level to be activated plays its solution. Kept for the run only.
    static inline bool NeedShowSolution = false;
    /// Seconds after which a level without tracks counts as solved.
    static constexpr float kNoTrackCompleteDelay = 2.5f;

    bool Recording = false;     // record tracks instead of playing them; only in the editor
    bool Autotest = false;      // switches the configuration's auto-test on
    bool LevelRepeate = false;  // switches the configuration's level repeat on

    void Initialize() override;
    void Activate() override;
    void Deactivate() override {}

    bool HasSolution() const { return !_trackList.empty(); }
    std::vector<TrackItem>& TrackList() { return _trackList; }
    const std::vector<TrackItem>& TrackList() const { return _trackList; }
    /// Replays what is recorded, if the player's finger is being followed.
    Ref<SolutionPlayer> Player() const { return _solutionPlayer; }

    /// Each point that the finger erases, while recording.
    void RecordNewTrackPosition(Vec2 point);
    /// At each finger-up: while recording, the stroke becomes the next track.
    void RecordAndShowNextTrack();

    /// The tracks in the form that a level file takes, to be laid under the level's children.
    std::string TracksAsScene() const;

private:
    void OnValidate() const override;
    void OnDestroy() override;

    void StartRecordMode();
    void StartPlayMode();

    std::vector<TrackItem> _trackList;
    int _recordTrackIndex = 0;

    Ref<TrackIndicator> _trackIndicator;
    Ref<TrackRecorder> _trackRecorder;
    Ref<SolutionPlayer> _solutionPlayer;
    float _trackLineWidth = 1;
    Ref<IFingerEraser> _gamePlay;
    Ref<BaseEraser> _eraserController;
    Ref<TutorialController> _tutorialController;
    bool _autoTest = false;
    float _minDistBetweenPoints = 0.1f;
    bool _hasRecorded = false;

    SCENE_FIELDS(SolutionController, Recording, Autotest, LevelRepeate, _trackList)
};

}  // namespace gobble::game
