/*
 * Plays the celebration between a won level and its completion: it marks the level as over, hides
 * the in-game screen, has the character react, shows the smiles, freezes the bodies and then calls
 * CompleteLevel. The steps form a chain of delays begun by ShowWinAnimation. Each goes through
 * Later, which drops the rest of the chain once the level has failed.
 */
#include "game/level/WinAnimationController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/characters/BaseSoftCharacter.h"
#include "game/characters/CharacterController.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/screens/InGameController.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/UIManager.h"

namespace gobble::game {

namespace {

struct Reaction {
    float wait;  // before the turn
    float smileWait;
};

constexpr float kOuchDelay = 0.4f;  // after the fart

Reaction TimingOf(EndBehaviorType type) {
    switch (type) {
        case EndBehaviorType::Burp: return {0.8f, 0.6f};
        case EndBehaviorType::Fart: return {0.7f, 0.8f};
        case EndBehaviorType::Hiccup: return {0.8f, 0.6f};
        case EndBehaviorType::Gusto: return {0.8f, 1.0f};
        case EndBehaviorType::None: break;
    }
    return {0.5f, 0.8f};
}

}  // namespace

void WinAnimationController::Initialize() {
    _inGameController = UIManager::Get<InGameController>();
    _characterController = LevelControlManager::Get<CharacterController>();
}

bool WinAnimationController::IsFailed() const {
    return _characterController && _characterController->IsLevelFail();
}

// A level's own entry comes first and does not advance the rotation; without one, the shared list
// is used. The surprise draw comes last and replaces only None, wherever that None came from.
EndBehaviorType WinAnimationController::ChooseReaction(int displayLevelIndex) {
    EndBehaviorType candidate = EndBehaviorType::None;
    const auto own =
        std::ranges::find(_heroActionTypesByLevel, LevelNumberOf(displayLevelIndex), &HeroActionByLevelData::Level);
    if (own != _heroActionTypesByLevel.end()) {
        candidate = own->ActionType;
    } else if (!_heroActionTypesRnd.empty()) {
        // An empty list is a fault of the level, and the plain slurp stands in for it.
        _currentActionIndex %= _heroActionTypesRnd.size();
        candidate = _heroActionTypesRnd[_currentActionIndex];
        // The list is taken in order, not at random: with three entries, index 2 is followed by 0.
        _currentActionIndex = (_currentActionIndex + 1) % _heroActionTypesRnd.size();
    }
    if (candidate == EndBehaviorType::None && displayLevelIndex >= kFirstSurpriseIndex &&
        displayLevelIndex <= kLastSurpriseIndex && Random::Value() > kSurpriseAbove) {
        // A fresh draw picks the surprise, independent of the one that allowed it.
        candidate = Random::Value() > kHiccupAbove ? EndBehaviorType::Hiccup : EndBehaviorType::Gusto;
    }
    return candidate;
}

void WinAnimationController::Later(float seconds, Action step) {
    Delay::Second(*this, seconds, [this, step = std::move(step)] {
        // Tested when the delay ends, not when it starts, as a character may die in between.
        if (!IsFailed()) step();
    });
}

void WinAnimationController::ShowWinAnimation(BaseSoftCharacter& character) {
    if (IsFailed()) return;
    // From here on a restart is refused, because the state is no longer Play, while a failure is
    // still accepted.
    GameManager::Get<LevelFlowController>()->LevelIsOver();
    _character = character;
    if (_inGameController) _inGameController->Hide();

    const EndBehaviorType reaction = ChooseReaction(SaveBoxLoader::Load().displayLevelIndex);
    const Reaction timing = TimingOf(reaction);
    Later(timing.wait, [this, reaction, timing] {
        // The character may be gone after the wait. The smiles still follow, or the level would
        // never complete.
        if (!_character) return EndWithSmiles(timing.smileWait);
        switch (reaction) {
            case EndBehaviorType::None: _character->ShowSlurp(); break;
            case EndBehaviorType::Burp: _character->ShowBurp(); break;
            case EndBehaviorType::Hiccup: _character->ShowHiccup(); break;
            case EndBehaviorType::Gusto: _character->ShowGusto(); break;
            case EndBehaviorType::Fart:
                // With the extra step the smiles come 0.7 + 0.4 + 0.8 = 1.9 seconds after the win,
                // against 0.8 + 0.6 = 1.4 for a burp.
                _character->ShowFart();
                // The smile waits for the ouch.
                return Later(kOuchDelay, [this, timing] {
                    if (_character) _character->ShowOuch();
                    EndWithSmiles(timing.smileWait);
                });
        }
        EndWithSmiles(timing.smileWait);
    });
}

void WinAnimationController::EndWithSmiles(float smileWait) {
    Later(smileWait, [this] {
        _characterController->ShowAllSmiles();
        Later(_winDelay, [this] {
            for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
                // Levels are loaded beside other scenes, whose bodies must be left alone. Those of
                // this scene become kinematic before the level completes, so that gravity and
                // collisions no longer move them.
                if (&body->GetObject().GetScene() == &GetObject().GetScene()) body->SetKinematic(true);
            }
            GameManager::Get<LevelFlowController>()->CompleteLevel();
        });
    });
}

}  // namespace gobble::game
