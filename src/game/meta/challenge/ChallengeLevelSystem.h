#pragma once

#include <string>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/tabs/SwitchSystem.h"

namespace gobble {
class ScrollView;
}

namespace gobble::game {

class CashBarCanvas;
class HeartBar;
class IconLevelChallenge;

/// A bar of the challenges passed out of all.
class ChallengeProgressController final : public Component {
public:
    Ref<SceneObject> ProgressContent;
    Ref<SceneObject> CompleteContent;
    Ref<UiImage> Bar;
    Ref<gobble::Text> ProgressText;

    void Show(float cur, float max);
    void Hide() { GetObject().SetActive(false); }

private:
    SCENE_FIELDS(ChallengeProgressController, ProgressContent, CompleteContent, Bar, ProgressText)
};

/// The challenge tab's button, with the number of challenges waiting to be played.
class ChallengeButton final : public SwitchButton {
public:
    Ref<SceneObject> ImageCountLevel;
    Ref<gobble::Text> TextCountAvailableLevels;

    void TurnOn() override;
    void TurnOff() override;

private:
    void ShowCount();

    SCENE_FIELDS(ChallengeButton, ImageCountLevel, TextCountAvailableLevels)
};

/// A grid of the challenge levels of one set. A tap buys a closed level, plays an open one and replays one that was
/// played before for a heart.
class BaseChallengeSelectorSystem : public Component, public ISystemUI {
public:
    Event<const ChallengeLevelData&> EvenLevelIconFirstPlay;
    Event<const ChallengeLevelData&> EvenLevelIconReplay;

    game::ChallengeId ChallengesId = game::ChallengeId::HardLevel;
    Ref<SceneObject> IconLinePrefab;  // a row of icons, cloned as often as the list needs
    Ref<ScrollView> ScrollRect;
    Ease EaseScaleEffect = Ease::OutElastic;
    float StartScaleEffect = 0;
    float DelayEffect = 0.5f;  // seconds of the pop
    Ref<game::CashBarCanvas> CashBarCanvas;
    Ref<game::HeartBar> HeartBar;
    Ref<ChallengeProgressController> MyProgress;
    bool Active = false;
    std::vector<ChallengeLevelData> ChallengeLevelList;

    void Initialize() override;
    void Show() override;
    void Hide() override;

    const std::vector<Ref<IconLevelChallenge>>& Icons() const { return _icons; }
    /// Makes a bought level playable.
    void SaveLevelAvailable(IconLevelChallenge& icon);
    void ShowAddHeartPopup();
    int GetCountNewOpenedIcon() const;

protected:
    virtual void ShowIcons();
    /// Unlocks what the player has reached, shows every icon and the progress.
    void ShowIconsOf(ChallengeId set);

private:
    void OnDestroy() override;
    void OnIconSelected(IconLevelChallenge& icon);
    void Buy(IconLevelChallenge& icon);
    /// Set to open, not yet stored.
    HardLevelData& OpenRecordOf(const IconLevelChallenge& icon) const;
    void FirstPlay(IconLevelChallenge& icon);
    void Replay(IconLevelChallenge& icon);
    void OfferCoins();
    ChallengeLevelData DescriptionOf(const IconLevelChallenge& icon) const;

    std::vector<Ref<IconLevelChallenge>> _icons;
    std::vector<Ref<SceneObject>> _rows;
    bool _hasShowed = false;
    bool _lock = false;  // a level has been chosen, and the menu is on its way out

    SCENE_FIELDS(BaseChallengeSelectorSystem, ChallengesId, IconLinePrefab, ScrollRect, EaseScaleEffect,
                 StartScaleEffect, DelayEffect, CashBarCanvas, HeartBar, MyProgress, ChallengeLevelList)
};

class HardChallengeSelectorSystem final : public BaseChallengeSelectorSystem {
    SCENE_FIELDS(HardChallengeSelectorSystem)
};

/// Stays shut until the hard set is done.
class EpicChallengeSelectorSystem final : public BaseChallengeSelectorSystem {
public:
    Ref<ChallengeProgressController> HardProgress;

private:
    void ShowIcons() override;

    SCENE_FIELDS(EpicChallengeSelectorSystem, HardProgress)
};

/// The challenge tab, with a sub-tab for each set. It hands the chosen level to the menu.
class ChallengeLevelSystem final : public Component, public ISystemUI {
public:
    static inline bool HasShowed = false;
    /// With the scene's name.
    Event<const std::string&> EventLevelSelected;
    Ref<game::SwitchSystem> SwitchSystem;
    std::vector<Ref<BaseChallengeSelectorSystem>> SelectorSystemList;

    void Initialize() override;
    void Show() override;
    void Hide() override { GetObject().SetActive(false); }

private:
    void OnSwitched(const std::string& name);
    void OnFirstPlay(const ChallengeLevelData& level);
    void OnReplay(const ChallengeLevelData& level);

    SCENE_FIELDS(ChallengeLevelSystem, SwitchSystem, SelectorSystemList)
};

}  // namespace gobble::game
