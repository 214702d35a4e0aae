/*
 * Plays a level's stored solution by feeding one finger's events to the input queue frame by
 * frame, and tells whether the level was won or lost. DrawSolution takes the tracks in order,
 * waits until each is due and hands it to DrawTrack, which presses, moves and lifts the finger.
 * Both keep asking for the level's state, so drawing ends early once it is decided.
 */
#include "playtest/Solver.h"

#include <functional>

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/sand/CRC32.h"
#include "game/screens/FailController.h"
#include "game/shell/GameManager.h"
#include "game/shell/UIManager.h"
#include "game/solution/SolutionController.h"
#include "game/solution/SolutionPlayer.h"
#include "playtest/Player.h"
#include "playtest/Session.h"

namespace gobble::playtest {
namespace {

constexpr int64_t kFinger = 7;
constexpr float kRingReach = 0.6f;  // how far ahead of the ring a player's finger goes

// Stricter than having no outcome: an undecided level in a state other than Play gives false too.
bool IsUndecidedPlay() {
    return !DecidedOutcome() &&
           game::GameManager::Get<game::LevelFlowController>()->LevelState() == game::LevelState::Play;
}

// `points` must not be empty, since the finger goes down on the first. Without a replay nothing
// holds the finger back.
void DrawTrack(const std::vector<Vec2>& points, float speed, int trackIndex) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<game::SolutionPlayer> replay = GuidedReplay();
    Vec2 finger = points.front();
    InputQueue::FingerDown(kFinger, camera->WorldToScreen({finger, 0}));
    Player::PassFrame();
    const auto isLed = [&] { return replay && replay->Playing() && replay->CurrentTrackIndex() == trackIndex; };
    // A finger that has run past the ring waits for it, and gives up after a while as a player would.
    int waitedFrames = 0;
    for (size_t next = 1; next < points.size() && camera && IsUndecidedPlay();) {
        // `next - 1` is the last point reached. With next = 5, a ring at index 3 and 0.7 away
        // holds the finger; at 0.5 away, or at index 4, it does not.
        const bool isAhead = isLed() && static_cast<int>(next) - 1 > replay->CurrentPositionIndex() &&
                             glm::distance(finger, Vec2(replay->Ring()->Position())) > kRingReach;
        waitedFrames = isAhead ? waitedFrames + 1 : 0;
        if (waitedFrames * Player::kFrame > Player::kPatience) break;
        // Spends the frame's distance on as many points as it covers. With a reach of 0.5 and
        // points 0.2 and then 0.4 further on, the first is passed with 0.3 left; the second leaves
        // -0.1, so `next` stays on it.
        for (auto reach = static_cast<float>(speed * Player::kFrame); !isAhead && reach > 0 && next < points.size();) {
            const float distance = glm::distance(finger, points[next]);
            finger = Vec2(MoveTowards(Vec3(finger, 0), Vec3(points[next], 0), reach));
            reach -= distance;
            if (reach >= 0) ++next;
        }
        InputQueue::FingerMove(kFinger, camera->WorldToScreen({finger, 0}));
        Player::PassFrame();
    }
    // The ring ends its track only once the finger has led it to the end.
    if (camera && replay) (void)Player::WaitUntil([&] { return !isLed() || !IsUndecidedPlay(); }, Player::kPatience);
    // Also reached when patience ran out or the level was decided, so the press does not outlast
    // its track.
    if (camera) InputQueue::FingerUp(kFinger, camera->WorldToScreen({finger, 0}));
    Player::PassFrame();
}

}  // namespace

Ref<game::SolutionPlayer> GuidedReplay() {
    const Ref<game::SolutionController> solution = game::LevelControlManager::Get<game::SolutionController>();
    const Ref<game::SolutionPlayer> player = solution ? solution->Player() : nullptr;
    return player && player->Initialized() ? player : nullptr;
}

std::optional<Outcome> DecidedOutcome() {
    using game::LevelState;
    const LevelState state = game::GameManager::Get<game::LevelFlowController>()->LevelState();
    if (state == LevelState::Over || state == LevelState::Complete) return Outcome::Won;
    if (state == LevelState::Fail || state == LevelState::Replay) return Outcome::Lost;
    if (game::UIManager::Get<game::FailController>()->Active) return Outcome::Lost;
    return std::nullopt;
}

uint32_t BodyHash(uint32_t hash) {
    for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
        const Vec3 position = body->Position();
        // Each checksum seeds the next, so the order of the bodies matters; with no bodies `hash`
        // comes back unchanged.
        hash = game::CRC32::Compute(std::as_bytes(std::span(&position, 1)), hash);
    }
    return hash;
}

void DrawSolution(float speed) {
    const Ref<game::SolutionController> solution = game::LevelControlManager::Get<game::SolutionController>();
    if (!solution || !solution->HasSolution()) throw ExpectationFailed("the level has no solution");
    const std::vector<game::TrackItem> tracks = solution->TrackList();
    for (size_t i = 0; i < tracks.size() && IsUndecidedPlay(); ++i) {
        const int index = static_cast<int>(i);
        if (const Ref<game::SolutionPlayer> replay = GuidedReplay()) {
            const auto isReady = [&] {
                // A level decided meanwhile ends the wait too, or it would be reported as a
                // missing ring; the check before DrawTrack then skips the track.
                return !IsUndecidedPlay() || (replay->Playing() && replay->CurrentTrackIndex() == index);
            };
            if (!Player::WaitUntil(isReady)) throw ExpectationFailed("the guided replay never showed its ring");
        } else {
            Player::Wait(std::max(tracks[i].startDelay, game::TrackItem::kLeastStartDelay));
        }
        if (IsUndecidedPlay()) DrawTrack(tracks[i].positions, speed, index);
    }
}

}  // namespace gobble::playtest
