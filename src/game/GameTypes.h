#pragma once

namespace gobble::game {

/// Registers every component of the game.
void RegisterGameTypes();

// Each folder's own list, in its `...Types.cpp`.
void RegisterShellTypes();
void RegisterLevelTypes();
void RegisterBallTypes();
void RegisterScreensTypes();
void RegisterSandTypes();
void RegisterServicesTypes();
void RegisterTimerTypes();
void RegisterCoinsTypes();
void RegisterLivesTypes();
void RegisterHeartsTypes();
void RegisterEnergyTypes();
void RegisterTabsTypes();
void RegisterMenuTypes();
void RegisterWardrobeTypes();
void RegisterPromoTypes();
void RegisterChallengeTypes();
void RegisterChestTypes();
void RegisterCharacterTypes();
void RegisterHazardTypes();
void RegisterDevtoolsTypes();
void RegisterSolutionTypes();

}  // namespace gobble::game
