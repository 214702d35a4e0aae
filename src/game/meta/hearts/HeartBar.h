#pragma once

#include "game/meta/hearts/RefillBar.h"

namespace gobble::game {

/// The hearts that replaying, resetting or leaving a level costs. Every bar shows the same stored hearts.
class HeartBar final : public RefillBar {
public:
    static constexpr std::string_view SpendReason = "RePlayLevelIcon";
    static constexpr std::string_view RewardReason = "ShowAddHeartPopup";

    Ref<Text> TextTimer;
    Ref<Text> TextHeartCount;
    Ref<SceneObject> TextMAX;
    int HeartCountReward = 5;
    int HeartCountMax = 5;
    Ref<SceneObject> ButtonAddHeart;
    Ref<game::CountdownTimer> CountdownTimer;

    HeartBar();

    /// Each host calls this from its own initialisation.
    void Initialize();
    /// Negative to spend. `who` only names the caller.
    void AddHeart(int count, std::string_view who);
    int HeartCount() const { return Count(); }
    bool IsAddButtonShown() const { return ButtonAddHeart && ButtonAddHeart->IsActive(); }

    void OnClickAddHeartButton();

private:
    void ShowBelowMax(bool isBelowMax) override;
    void ShowChange(int add, bool withAnim) override;
    void CatchUp(const RefillCatchUp& catchUp) override;
    Ref<Text> CountText() const override { return TextHeartCount; }
    Ref<game::CountdownTimer> Countdown() const override { return CountdownTimer; }

    int _timerDelayOneHeart = 30;  // seconds; the configuration replaces it

    SCENE_FIELDS(HeartBar, TextTimer, TextHeartCount, TextMAX, HeartCountReward, HeartCountMax, ButtonAddHeart,
                 CountdownTimer, _timerDelayOneHeart, OnClickAddHeartButton)
};

}  // namespace gobble::game
