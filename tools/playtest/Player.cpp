/*
 * Plays the user's part by queueing fingers, keys and focus changes and then running engine frames
 * of 1/60 s, in which the game reacts to them. Waits and gestures all go through PassFrame, so
 * they throw once the game has quit. The queries read the current scenes and screens and let no
 * time pass.
 */
#include "playtest/Player.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/sand/IFingerEraser.h"
#include "game/screens/FailController.h"
#include "game/screens/InGameController.h"
#include "game/screens/TransitionController.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/UIManager.h"
#include "playtest/Session.h"

namespace gobble::playtest {
namespace {

constexpr int64_t kFinger = 0;
// At 60 frames a second this holds the finger down for 3 frames; the release then gets a frame of
// its own.
constexpr double kTapSeconds = 0.05;

}  // namespace

void Player::PassFrame() {
    if (Engine::IsQuitting()) throw ExpectationFailed("the game has quit");
    Engine::RunFrame(kFrame);
}

void Player::Wait(double seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) PassFrame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more after the last, so 0 seconds
    // means a single test with no frame passed.
    for (int frames = RoundToInt(seconds / kFrame); !condition(); --frames) {
        if (frames == 0) return false;
        PassFrame();
    }
    return true;
}

Ref<SceneObject> Player::FindVisible(std::string_view path) {
    const std::string suffix = fmt::format("/{}", path);
    for (SceneObject* object : Scenes::AllObjects()) {
        // The name test is a quick filter that spares building most paths. The leading slash on
        // both sides makes only whole names match: "View/Panel" finds "Shop/View/Panel" but not
        // "Shop/PreView/Panel", and a root object can still match.
        if (path.ends_with(object->name) && ('/' + object->Path()).ends_with(suffix) && ScreenPointOf(*object))
            return object;
    }
    return nullptr;
}

std::optional<Vec2> Player::ScreenPointOf(const SceneObject& object) {
    if (const std::optional<Vec2> touchable = HitTest::TouchPointOf(object)) return touchable;
    if (object.GetComponentInParent<Button>()) return std::nullopt;  // a button counts only when it can be reached
    const Vec2 point = HitTest::ScreenPointOf(object);
    return Rect::FromCorners({}, Screen::Size()).Contains(point) ? std::optional(point) : std::nullopt;
}

bool Player::IsLevelInPlay() {
    const Ref<game::IFingerEraser> finger = game::LevelControlManager::Get<game::IFingerEraser>();
    return finger && finger->IsErasing() && IsLevelOpen();
}

bool Player::IsLevelOpen() {
    using namespace game;
    if (!LevelControlManager::Get<IFingerEraser>() || Engine::IsSuspended()) return false;
    const bool isOpened = UIManager::Get<InGameController>()->Active || GameManager::Get<GameSettings>()->HideUI;
    const bool isCovered = UIManager::Get<TransitionController>()->Active || UIManager::Get<FailController>()->Active;
    return isOpened && !isCovered && GameManager::Get<LevelFlowController>()->LevelState() == LevelState::Play;
}

void Player::Tap(Vec2 screenPoint) {
    InputQueue::FingerDown(kFinger, screenPoint);
    Wait(kTapSeconds);
    InputQueue::FingerUp(kFinger, screenPoint);
    PassFrame();
}

void Player::Drag(std::span<const Vec2> worldPoints, float speed) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw ExpectationFailed("there is no level to drag in");
    Vec3 finger(worldPoints.front(), 0);
    Vec2 screenPoint = camera->WorldToScreen(finger);
    InputQueue::FingerDown(kFinger, screenPoint);
    PassFrame();

    for (size_t next = 1; next < worldPoints.size() && camera;) {
        // One frame's reach may span several points. At speed 9 it is 0.15 units: with the next
        // point 0.1 away, the finger gets there and spends the remaining 0.05 towards the one
        // after. A negative remainder means the target was not reached, so it stays the next one.
        // The speed must be positive, or no point is ever passed.
        for (auto reach = static_cast<float>(speed * kFrame); reach > 0 && next < worldPoints.size();) {
            const Vec3 target(worldPoints[next], 0);
            const float distance = glm::distance(finger, target);
            finger = MoveTowards(finger, target, reach);
            reach -= distance;
            if (reach >= 0) ++next;
        }
        screenPoint = camera->WorldToScreen(finger);
        InputQueue::FingerMove(kFinger, screenPoint);
        PassFrame();
    }
    // Lifts at the last computed point, since the camera may be gone by now.
    InputQueue::FingerUp(kFinger, screenPoint);
    PassFrame();
}

void Player::Press(Key key) {
    InputQueue::KeyDown(key);
    PassFrame();
    InputQueue::KeyUp(key);
    PassFrame();
}

void Player::SetFocus(bool hasFocus) {
    InputQueue::Focus(hasFocus);
    PassFrame();
}

}  // namespace gobble::playtest
