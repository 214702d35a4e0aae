/*
 * Puts a level's numbers into the looks of its icon and passes taps on to the grids. SetData fills
 * the looks ahead of time, so that Show merely has to pick one.
 */
#include "game/meta/challenge/IconLevelChallenge.h"

namespace gobble::game {
namespace {

void SetText(IconLevelChallengeItem* item, Ref<gobble::Text> IconLevelChallengeItem::*text, int value) {
    // A look may be absent from the icon, or have no such text; either is passed over.
    if (item && item->*text) (item->*text)->text = std::to_string(value);
}

}  // namespace

void IconLevelChallenge::SetData(int index, int reachLevel, const std::string& playLevel, int price, int reward,
                                 int inkLength) {
    MyIndex = index;
    ReachLevel = reachLevel;
    PlayLevel = playLevel;
    Price = price;
    Reward = reward;
    InkLength = inkLength;
    using Mode = ChallengeLevelIconModeId;
    SetText(Find(ListIconLevelChallengeItem, Mode::Lock), &IconLevelChallengeItem::ReachLevel, reachLevel);
    // The coin text means the price until the level is bought and the reward afterwards. The
    // Passed look gets no number.
    SetText(Find(ListIconLevelChallengeItem, Mode::Close), &IconLevelChallengeItem::Coins, price);
    SetText(Find(ListIconLevelChallengeItem, Mode::Open), &IconLevelChallengeItem::Coins, reward);
    SetText(Find(ListIconLevelChallengeItem, Mode::Failed), &IconLevelChallengeItem::Coins, reward);
    if (TextNumber) TextNumber->text = std::to_string(index + 1);
}

Vec3 IconLevelChallenge::GetCoinsTarget() {
    return Find(ListIconLevelChallengeItem, ChallengeLevelIconModeId::Close)->ImageCoin->GetTransform().Position();
}

void IconLevelChallenge::OnClick() {
    PlayTapSound();
    EventSelected.Raise(*this);
}

}  // namespace gobble::game
