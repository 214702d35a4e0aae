#include "game/meta/hearts/HeartBar.h"

#include <algorithm>

#include "game/shell/SaveBox.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {

void HeartBar::Show() {
    GetObject().SetActive(true);
    TextHeartCount->text = std::to_string(HeartCount());
}

void HeartBar::AddHeart(int count, std::string_view reason) {
    const SaveBox save =
        SaveBoxLoader::Update([count](SaveBox& record) { record.hearts = std::max(0, record.hearts + count); });
    mox::Jot::Log(fmt::format("HeartBar AddHeart {} {}", count, reason));
    TextHeartCount->text = std::to_string(save.hearts);
}

int HeartBar::HeartCount() const {
    return SaveBoxLoader::Load().hearts;
}

}  // namespace gobble::game
