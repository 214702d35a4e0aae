#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace gobble::game {
class SolutionPlayer;
}

namespace gobble::playtest {

/// What became of a level.
enum class Outcome { Won, Lost, Stuck, Waiting };

/// Won once the level is over or complete, lost once it fails; nothing while it is undecided.
std::optional<Outcome> DecidedOutcome();
/// A checksum of the positions of every body, in the order of the scenes, carried on from `hash`.
uint32_t BodyHash(uint32_t hash = 0);

/// The replay of the running level's solution, which a finger on its ring leads, if one has begun.
Ref<game::SolutionPlayer> GuidedReplay();

/// Draws the tracks of the running level's solution with one finger, at `speed` world units a second, waiting for
/// each as the guided replay does. While the replay leads, the finger keeps to its ring as a player would. Stops early
/// once the level is decided.
void DrawSolution(float speed);

/// The lowest and highest speeds of the finger of `solve`.
inline constexpr float kSlowestDraw = 6;
inline constexpr float kFastestDraw = 12;

}  // namespace gobble::playtest
