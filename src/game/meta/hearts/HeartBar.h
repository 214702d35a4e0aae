#pragma once

#include <string_view>

#include "engine/ui/Text.h"

namespace gobble::game {

/// Shows the saved hearts, and adds or takes them.
class HeartBar final : public Component {
public:
    Ref<gobble::Text> TextHeartCount;
    int HeartCountReward = 1;  // what one watched ad gives

    void Initialize() {}
    void Show();
    /// Never below none. The reason is logged.
    void AddHeart(int count, std::string_view reason);
    int HeartCount() const;

private:
    SCENE_FIELDS(HeartBar, TextHeartCount, HeartCountReward)
};

}  // namespace gobble::game
