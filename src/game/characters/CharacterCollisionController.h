#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

class BaseSoftCharacter;
class SoftPoint;

/// What came of two characters' meeting.
enum class CharacterCollisionEffect { None, Merge, FirstIsEater, SecondIsEater };
ENUM_NAMES(CharacterCollisionEffect, None, Merge, FirstIsEater, SecondIsEater)

/// Decides who eats or merges whom when two characters touch.
class CharacterCollisionController final : public Component, public ILevelController {
public:
    /// Two characters in the order of their sizes.
    struct Ranking {
        BaseSoftCharacter& bigger;
        BaseSoftCharacter& smaller;
    };

    void Initialize() override;
    void Activate() override {}
    void Deactivate() override;

    /// Starts the meal or the merge, without asking whether the two are free to act.
    CharacterCollisionEffect AnalyzeCollision(BaseSoftCharacter& firstEntity, BaseSoftCharacter& secondEntity,
                                              Ref<SoftPoint> firstPoint = nullptr,
                                              Ref<SoftPoint> secondPoint = nullptr);

    /// A tie goes to the first, unless that is a microbe.
    static Ranking GetBiggerAndSmaller(BaseSoftCharacter& firstEntity, BaseSoftCharacter& secondEntity,
                                       int firstCountEated, int secondCountEated);

private:
    void OnStaticEventCollisionEnter(BaseSoftCharacter& firstEntity, SoftPoint& firstSoftPoint,
                                     const Contact& collision);

    SCENE_FIELDS(CharacterCollisionController)
};

}  // namespace gobble::game
