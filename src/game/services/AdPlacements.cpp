/*
 * Turns an ad place into its placement id by using the enum value as an index. Each table must
 * therefore keep the order of its enum: an id put in the middle shifts all that follow it.
 */
#include "game/services/AdPlacements.h"

#include <array>

namespace gobble::game {
namespace {

constexpr std::array kInterIds = {
    "inter_level_between",           "inter_level_fail",      "inter_level_restart", "inter_challenge_level_between",
    "inter_challenge_level_restart", "lose_heart_on_restart", "lose_heart_on_exit",
};

// Holds 21 ids, at 0 to 20; BonusTime has the value 21 and so falls past the end.
constexpr std::array kRewardIds = {
    "reward_lobby_reroll",
    "reward_lobby_epic",
    "reward_debriefing_coins",
    "reward_debriefing_bonus_unlock",
    "reward_fail_skip_level",
    "reward_ingame_skip_level",
    "reward_shop_coins_textbox",
    "reward_shop_coins_button",
    "reward_ingame_hint_level",
    "reward_refill_button",
    "reward_hintPack_button",
    "reward_heart_bar_button",
    "reward_add_coins_popup",
    "reward_restart_challenge",
    "reward_chest_popup_get3keys",
    "reward_get_hat_popup",
    "reward_chest_popup_open_chest",
    "reward_add_bolt_cell",
    "helper_add_progress_place",
    "helper_reset",
    "helper_unlock",
};

// The cast makes a negative value very large, so the one bounds test covers both ends.
std::string IdOf(const auto& ids, auto place) {
    const auto index = static_cast<size_t>(place);
    return index < ids.size() ? ids[index] : "";
}

}  // namespace

std::string InterPlaceTo::String(InterPlace place) {
    return IdOf(kInterIds, place);
}

std::string RewardPlaceTo::String(RewardPlace place) {
    return IdOf(kRewardIds, place);
}

}  // namespace gobble::game
