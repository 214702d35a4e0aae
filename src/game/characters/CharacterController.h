#pragma once

#include <vector>

#include "game/shell/Controllers.h"

namespace gobble {
class AudioSource;
}

namespace gobble::game {

class BaseSoftCharacter;
class BaseEraser;
class IEntity;
class Microbe;
class RedCell;
class WinAnimationController;

/// The registry of a level's soft characters. It starts them, fails the level when one dies, and hands the eater of
/// the last microbe to the win reaction.
class CharacterController final : public Component, public ILevelController {
public:
    /// Raised for every death that it handles.
    static inline Event<> OnCharacterDied;

    // Points (size, value) of straight lines.
    Vec2 minEatedToPinch{0, 1.3f};  // the pitch of the gulp
    Vec2 maxEatedToPinch{10, 0.6f};
    Vec2 minEated0ToPinch{0, 1};  // the pitch of the bite
    Vec2 maxEated0ToPinch{10, 0.3f};
    Vec2 minEatedToHole_0{0, 0.5f};  // the radius of the hole, up to size 11
    Vec2 maxEatedToHole_10{10, 2.1f};
    Vec2 minEatedToHole_11{11, 2.15f};  // and from size 12 on
    Vec2 maxEatedToHole_20{20, 4.3f};

    void Initialize() override;
    /// Cuts a hole around each character, so the sand and the eraser must be initialised.
    void Activate() override;
    void Deactivate() override;

    bool IsLevelFail() const { return _isFailActivated; }

    void OnCharacterStartEating(BaseSoftCharacter& eater);
    void OnCharacterEndEating(BaseSoftCharacter& eater, Ref<IEntity> absorbed, bool isMerge);

    void CreateHoleForCharacter(const BaseSoftCharacter& character);
    float GetHoleSize(int countEated) const;

    void ShowAllSmiles(Ref<BaseSoftCharacter> excludeCharacter = nullptr);
    void SetAllRedcellsSad();
    void RemoveCharacterFromLists(BaseSoftCharacter& character, bool isDestroy);

private:
    void BaseSoftCharacterDiedAndFail(BaseSoftCharacter& character, bool isDestroy);
    void OnMicrobeEaten(BaseSoftCharacter& eater, Microbe& microbe);
    void DealOutLookTargets();
    void PlayGulp(int size);

    std::vector<Ref<AudioSource>> _soundsGulp;
    Ref<AudioSource> _eatSound;
    size_t _gulpIndex = 0;
    // A red cell that was merged stays listed, and is destroyed along with the one that it is in.
    std::vector<Ref<BaseSoftCharacter>> _softCharacters;
    std::vector<Ref<RedCell>> _redCells;
    std::vector<Ref<Microbe>> _microbes;
    Ref<BaseEraser> _eraserController;
    Ref<WinAnimationController> _winAnimationController;
    bool _isFailActivated = false;

    SCENE_FIELDS(CharacterController, minEatedToPinch, maxEatedToPinch, minEated0ToPinch, maxEated0ToPinch,
                 minEatedToHole_0, maxEatedToHole_10, minEatedToHole_11, maxEatedToHole_20)
};

}  // namespace gobble::game
