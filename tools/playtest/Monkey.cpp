#include "playtest/Monkey.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/level/LevelManager.h"
#include "game/sand/GameplayController.h"
#include "game/sand/IFingerEraser.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/solution/SolutionController.h"
#include "game/solution/SolutionPlayer.h"
#include "playtest/Player.h"
#include "playtest/Solver.h"

namespace gobble::playtest {
namespace {

constexpr int64_t kFinger = 3;
constexpr int kFramesAMinute = 3600;
constexpr double kSettleSeconds = 90;  // for closing what is open, waiting out videos and moving the clock on

// Erasing the save quits the game by design, which would end the run rather than test it.
constexpr std::string_view kNeverTapped[] = {"DebugClearButton"};
// What a player taps to get back to the level: close buttons, back, cancel, continue, and the menu's play. A time-up
// is closed by giving up, before its back button returns to the offer of more time.
constexpr std::string_view kWaysOut[] = {
    "Shop/Page/Back",        "Challenge/Page/Back", "Tabs/Selector/Button", "CloseButton",
    "Confirm/RestartButton", "CloseTestAd",         "BackButton",           "CancelResetButton",
    "CancelExitButton",      "ContinueButton",      "LaterButton",          "NextButton",
    "ClaimButton",           "ConsentAccept",       "ReplayButton",         "PlayButton"};
// Screens that wait for lives, hearts or energy to come back with the time.
constexpr std::string_view kWaitingScreens[] = {"NoLives/View", "AddHeart/View", "AddEnergy/View", "Energy/View"};

struct Touchable {
    std::string name;
    Vec2 point;
};

/// The controls that a touch would reach now, in the order of the scenes.
std::vector<Touchable> TouchableControls() {
    std::vector<Touchable> found;
    for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
        const SceneObject& object = control->GetObject();
        if (std::ranges::count(kNeverTapped, object.name) > 0) continue;
        if (const std::optional<Vec2> point = HitTest::TouchPointOf(object)) found.push_back({object.Path(), *point});
    }
    return found;
}

/// A stroke in screen points, at a finger's pace.
void Stroke(Vec2 from, Vec2 to, int frames) {
    InputQueue::FingerDown(kFinger, from);
    Player::PassFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        InputQueue::FingerMove(kFinger, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Player::PassFrame();
    }
    InputQueue::FingerUp(kFinger, to);
    Player::PassFrame();
}

/// Draws a short stroke below the popups, and tells whether it reached the eraser.
bool CanErase() {
    bool isCut = false;
    const SubscriptionId listener = game::GameplayController::OnTouchBegan.Subscribe([&isCut] { isCut = true; });
    Player::Drag(std::vector<Vec2>{{0, -12}, {1, -12}});
    game::GameplayController::OnTouchBegan.Unsubscribe(listener);
    return isCut;
}

/// A level is in play and uncovered, and its time runs; its erasing may be locked.
bool IsOpenLevel() {
    return Player::IsLevelOpen() && Time::Scale() > 0;
}

/// While the solution is shown, erasing follows a finger held on its ring: holds one there and tells whether the ring
/// went on.
bool CanLeadRing(const Ref<game::SolutionPlayer>& replay) {
    constexpr int kHoldFrames = 30;
    const Ref<Camera> camera = Camera::Main();
    if (!Player::WaitUntil([&] { return !replay || replay->Playing(); }) || !replay || !camera) return !replay;
    if (!replay->Ring()) return false;
    const auto position = [&] { return std::pair(replay->CurrentTrackIndex(), replay->CurrentPositionIndex()); };
    const auto start = position();
    const auto ringPoint = [&] { return Vec2(camera->WorldToScreen(replay->Ring()->Position())); };
    Vec2 point = ringPoint();
    InputQueue::FingerDown(kFinger, point);
    bool hasMoved = false;
    for (int frame = 0; frame < kHoldFrames && !hasMoved; ++frame) {
        Player::PassFrame();
        hasMoved = !replay || !camera || !replay->Ring() || position() != start;
        if (!hasMoved) InputQueue::FingerMove(kFinger, point = ringPoint());
    }
    InputQueue::FingerUp(kFinger, point);
    Player::PassFrame();
    return hasMoved;
}

bool IsErasable() {
    if (const Ref<game::SolutionPlayer> replay = GuidedReplay()) return CanLeadRing(replay);
    return Player::IsLevelInPlay() && CanErase();
}

bool IsGuided() {
    const Ref<game::SolutionPlayer> replay = GuidedReplay();
    return replay && replay->Playing();
}

bool IsAnyVisible(std::span<const std::string_view> paths) {
    return std::ranges::any_of(paths,
                               [](std::string_view path) { return static_cast<bool>(Player::FindVisible(path)); });
}

/// What a stuck player sees, for the line that reports it.
std::string Describe() {
    using game::GameManager;
    std::string text = fmt::format("level {} in state {}", GameManager::Get<game::LevelManager>()->CurrentScene,
                                   EnumName(GameManager::Get<game::LevelFlowController>()->LevelState()));
    text += fmt::format(", time scale {}", Time::Scale());
    const Ref<game::IFingerEraser> finger = game::LevelControlManager::Get<game::IFingerEraser>();
    text += fmt::format(", erasing {}", finger && finger->IsErasing() ? "on" : "off");
    if (Engine::IsSuspended()) text += ", suspended";
    if (IsGuided()) text += ", guided replay playing";
    std::string names;
    for (const Touchable& control : TouchableControls()) names += (names.empty() ? "" : ", ") + control.name;
    return text + ", buttons: " + (names.empty() ? "none" : names);
}

/// Random input of every kind that a player has.
class Monkey {
public:
    explicit Monkey(uint64_t seed) : _random(seed) {}

    void Act() {
        const int roll = _random.Range(0, 100);
        if (roll < 40) {
            TapControl();
        } else if (roll < 55) {
            Player::Tap(RandomScreenPoint());
        } else if (roll < 70) {
            Stroke(RandomScreenPoint(), RandomScreenPoint(), _random.Range(2, 90));
        } else if (roll < 74) {
            Solve();
        } else if (roll < 80) {
            // Failing often enough to use the lives up.
            constexpr Key kKeys[] = {Key::F, Key::F, Key::F, Key::R, Key::W, Key::Escape, Key::Space};
            Player::Press(kKeys[_random.Range(0, static_cast<int>(std::size(kKeys)))]);
        } else if (roll < 84) {
            Player::SetFocus(false);
            Player::Wait(_random.Range(0.0f, 5.0f));
            Player::SetFocus(true);
        } else if (roll < 88) {
            // Mostly forwards, now and then backwards, as a player who sets the device's clock does.
            constexpr double kLongestJump = 3 * 3600;
            Time::ShiftWallClock(_random.Range(-0.25f, 1.0f) * kLongestJump);
            Player::PassFrame();
        } else {
            Player::Wait(_random.Range(0.0f, 3.0f));
        }
        Player::Wait(_random.Range(0, 20) * Player::kFrame);
    }

    /// Taps the ways out until a level runs again, moving the clock on while lives, hearts or energy are wanting. A
    /// level whose erasing stays locked must come back erasable from its restart button.
    bool Settle() {
        bool isRestarted = false;
        for (int second = 0; second < kSettleSeconds; ++second) {
            if (IsOpenLevel()) {
                if (IsErasable()) return true;
                const Ref<SceneObject> restart = Player::FindVisible("RestartButton");
                if (!isRestarted && restart) {
                    isRestarted = true;
                    fmt::print(stderr, "monkey: erasing is locked; restarting {}\n", Describe());
                    Player::Tap(*Player::ScreenPointOf(*restart));
                }
            }
            // The time passes before the screen that waits for it is closed.
            if (IsAnyVisible(kWaitingScreens)) MoveClockOn();
            for (const std::string_view name : kWaysOut) {
                if (const Ref<SceneObject> object = Player::FindVisible(name))
                    Player::Tap(*Player::ScreenPointOf(*object));
            }
            Player::Wait(1);
        }
        return false;
    }

    int levels = 0;  // plays of a level begun

private:
    void TapControl() {
        const std::vector<Touchable> controls = TouchableControls();
        if (controls.empty()) return Player::Tap(RandomScreenPoint());
        Player::Tap(controls[_random.Range(0, static_cast<int>(controls.size()))].point);
    }

    void Solve() {
        const Ref<game::SolutionController> solution = game::LevelControlManager::Get<game::SolutionController>();
        if (Player::IsLevelInPlay() && solution && solution->HasSolution()) {
            DrawSolution(_random.Range(kSlowestDraw, kFastestDraw));
        }
    }

    Vec2 RandomScreenPoint() {
        const Vec2 size = Screen::Size();
        return {_random.Range(0.0f, size.x), _random.Range(0.0f, size.y)};
    }

    static void MoveClockOn() {
        constexpr double kMinute = 60;
        const auto& config = game::GameConfig();
        const double longest =
            std::max({config.LifeRestoreDuration * kMinute, static_cast<double>(config.AddHeartDelay),
                      static_cast<double>(config.AddEnergyDelay), kMinute});
        fmt::print(stderr, "monkey: waiting for lives, hearts or energy; moving the clock on by {} s\n", longest + 1);
        Time::ShiftWallClock(longest + 1);
    }

    RandomStream _random;
};

}  // namespace

int PlayMonkey(const SessionOptions& options, int minutes) {
    Session session(options);
    Monkey monkey(options.engine.seed);
    const SubscriptionId counter = game::LevelStartController::OnLevelReady.Subscribe([&monkey] { ++monkey.levels; });
    const auto dropCounter = [&] { game::LevelStartController::OnLevelReady.Unsubscribe(counter); };

    // The first launch may open on the consent form, which is answered as any other screen on the way to a level.
    if (!monkey.Settle()) {
        Report("stuck before the first level: " + Describe());
        dropCounter();
        return EXIT_FAILURE;
    }
    for (int minute = 1; minute <= minutes; ++minute) {
        for (const int64_t end = Time::FrameCount() + kFramesAMinute; Time::FrameCount() < end;) monkey.Act();
        if (!monkey.Settle()) {
            Report(fmt::format("stuck after minute {}: {}", minute, Describe()));
            dropCounter();
            return EXIT_FAILURE;
        }
    }
    const int64_t frames = Time::FrameCount();
    dropCounter();
    session.Finish();
    Report(fmt::format("ok {} {}", frames, monkey.levels));
    return EXIT_SUCCESS;
}

}  // namespace gobble::playtest
