/*
 * Registers the components of the challenge tab by type; the grids' common base class is not
 * listed, only the hard and epic classes derived from it.
 */
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/ScrollView.h"
#include "game/GameTypes.h"
#include "game/meta/challenge/ChallengeLevelSystem.h"
#include "game/meta/challenge/IconLevelChallenge.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/hearts/HeartBar.h"

namespace gobble::game {

void RegisterChallengeTypes() {
    ComponentTypes::Register<IconLevelChallenge, ChallengeProgressController, ChallengeButton,
                             HardChallengeSelectorSystem, EpicChallengeSelectorSystem, ChallengeLevelSystem>();
}

}  // namespace gobble::game
