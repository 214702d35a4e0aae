#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gobble {
class VideoPlayer;
}

namespace gobble::game {

/// The promoted videos: the letters name a product, the digit a video of it.
enum class VideoType { RVK_1, RVK_2, PQ_1, PQ_2, ZN_1, ZN_2 };
ENUM_NAMES(VideoType, RVK_1, RVK_2, PQ_1, PQ_2, ZN_1, ZN_2)

/// The frame shown around one kind of video, and where a tap on it leads.
struct VideoTypeFrameItem {
    game::VideoType videoType = game::VideoType::RVK_1;
    Ref<SceneObject> Frame;
    std::string PromoLink;     // on Android
    std::string PromoLinkIOS;  // everywhere else

    RECORD_FIELDS(VideoTypeFrameItem, videoType, Frame, PromoLink, PromoLinkIOS)
};

struct VideoPlayerItem {
    VideoType Type = VideoType::RVK_1;
    Ref<gobble::VideoPlayer> VideoPlayer;

    RECORD_FIELDS(VideoPlayerItem, Type, VideoPlayer)
};

/// Holds a player for each kind of video. It has to exist before the promotion is initialised.
class VideoPlayerController final : public Component {
public:
    static inline Ref<VideoPlayerController> Instatce;

    std::vector<VideoPlayerItem> VideoPlayers;

    void Initialize() {}
    void Activate() { Stop(); }
    void Stop();
    void Deactivate() { Stop(); }
    /// Muted while the sounds are switched off.
    void Play(VideoType type);

private:
    void OnCreate() override { Instatce = *this; }

    SCENE_FIELDS(VideoPlayerController, VideoPlayers)
};

/// Plays one video of the configured playlist each time the win screen shows it, and counts the showings over all
/// launches.
class CrossPromo final : public Component {
public:
    std::vector<VideoTypeFrameItem> videoTypeFrameItems;

    void Initialize();
    void Show();
    void Hide();
    void OnCrossPromoButtonClick();

    const std::vector<VideoType>& Playlist() const { return _curVideoTypePack; }

private:
    void Report(const std::string& eventName) const;

    Ref<VideoPlayerController> _videoController;
    Ref<SceneObject> _view;
    std::string _promoLink;
    int _playIndex = 0;
    int _videoCount = 0;
    std::vector<VideoType> _curVideoTypePack;
    VideoType _currentVideo = VideoType::RVK_1;
    int _crossPromoTotalShowNum = 0;

    SCENE_FIELDS(CrossPromo, videoTypeFrameItems, OnCrossPromoButtonClick)
};

}  // namespace gobble::game
