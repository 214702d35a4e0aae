#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/tabs/ModeIcon.h"

namespace gobble::game {

/// One look of a challenge icon.
struct IconLevelChallengeItem {
    ChallengeLevelIconModeId Mode = ChallengeLevelIconModeId::Lock;
    Ref<SceneObject> Icon;
    Ref<gobble::Text> Coins;
    Ref<gobble::Text> ReachLevel;
    Ref<UiImage> ImageCoin;

    RECORD_FIELDS(IconLevelChallengeItem, Mode, Icon, Coins, ReachLevel, ImageCoin)
};

/// A challenge level in its grid: locked until its main level is reached, then to be bought, played and won.
class IconLevelChallenge final : public ModeIcon {
public:
    static inline Event<IconLevelChallenge&> EventSelected;

    ChallengeLevelIconModeId ModeId = ChallengeLevelIconModeId::Lock;
    std::vector<IconLevelChallengeItem> ListIconLevelChallengeItem;
    Ref<gobble::Text> TextNumber;
    int MyIndex = 0;
    std::string PlayLevel;  // the scene
    int ReachLevel = 0;     // the main level number from which it can be bought
    int Price = 0;
    int Reward = 0;
    int InkLength = 0;

    void SetData(int index, int reachLevel, const std::string& playLevel, int price, int reward, int inkLength);
    void Show(ChallengeLevelIconModeId mode) {
        ModeId = mode;
        ShowMode(ListIconLevelChallengeItem, mode, &IconLevelChallengeItem::Icon);
    }
    void HideAllContent() { HideLooks(ListIconLevelChallengeItem, &IconLevelChallengeItem::Icon); }
    Vec3 GetCoinsTarget();
    void OnClick();

private:
    SCENE_FIELDS(IconLevelChallenge, ModeId, ListIconLevelChallengeItem, TextNumber, OnClick)
};

}  // namespace gobble::game
