/*
 * Plays promotional videos in turn, each with its own frame and store link, and reports showings
 * and taps to analytics. Initialize must run before Show: it fetches the view and the video
 * players and builds the playlist from the config. Show then starts the next video and sets the
 * link that a tap opens. The place in the playlist starts over at each Initialize, while the total
 * count of showings is kept in the preferences.
 */
#include "game/meta/promo/CrossPromo.h"

#include "engine/media/VideoPlayer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/services/GameEvents.h"
#include "game/shell/SaveBox.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "velora/core/Velora.h"

namespace gobble::game {
namespace {

constexpr std::string_view kTotalShowKey = "CrossPromoTotalShowNum";

}  // namespace

void VideoPlayerController::Stop() {
    for (const VideoPlayerItem& item : VideoPlayers) item.VideoPlayer->Stop();
}

void VideoPlayerController::Play(VideoType type) {
    // The sound setting is read at each start, so a change takes effect with the next video
    // played.
    const bool isMuted = !SaveBoxLoader::Load().enableSounds;
    for (const VideoPlayerItem& item : VideoPlayers) {
        if (item.Type != type) continue;
        item.VideoPlayer->SetMuted(isMuted);
        item.VideoPlayer->Play();
    }
}

void CrossPromo::Initialize() {
    // The first child is the visible part and must exist, as at() throws otherwise. Only that
    // child is hidden; this object itself stays active.
    _view = GetTransform().Children().at(0)->GetObject();
    _view->SetActive(false);
    _videoController = VideoPlayerController::Instatce;
    _videoController->Activate();
    GetObject().SetActive(true);

    _curVideoTypePack.clear();
    // The config decides the order, and a name listed twice plays twice a round. Names without a
    // matching frame item are dropped, so the playlist may end up empty, and Show then does
    // nothing.
    for (const std::string& name : GameConfig().PromoPack) {
        for (const VideoTypeFrameItem& item : videoTypeFrameItems) {
            if (EnumName(item.videoType) == name) _curVideoTypePack.push_back(item.videoType);
        }
    }
    _playIndex = 0;
    _videoCount = static_cast<int>(_curVideoTypePack.size());
    _crossPromoTotalShowNum = Preferences::GetInt(kTotalShowKey);
}

void CrossPromo::Show() {
    if (_videoCount == 0) return;
    _view->SetActive(true);
    _videoController->Stop();
    _currentVideo = _curVideoTypePack.at(_playIndex);

    // Initialize admitted only types found in this same list, so the search succeeds as long as
    // the list has not changed since.
    VideoTypeFrameItem chosen;
    for (const VideoTypeFrameItem& item : videoTypeFrameItems) {
        if (item.videoType == _currentVideo) {
            chosen = item;
            break;
        }
    }
    _promoLink = Device::Facts().platform == Platform::Android ? chosen.PromoLink : chosen.PromoLinkIOS;
    for (const VideoTypeFrameItem& item : videoTypeFrameItems) {
        if (item.Frame) item.Frame->SetActive(false);
    }
    if (chosen.Frame) chosen.Frame->SetActive(true);
    _videoController->Play(_currentVideo);

    // Wraps at the end: with three videos the index runs 0, 1, 2, 0.
    _playIndex = _playIndex + 1 == _videoCount ? 0 : _playIndex + 1;
    // The count goes up before the report, so the very first showing is reported as number 1.
    Preferences::SetInt(kTotalShowKey, ++_crossPromoTotalShowNum);
    Preferences::Save();
    Report(EnumName(CrossPromoEventId::cross_promo_show));
}

void CrossPromo::Hide() {
    if (_videoController) _videoController->Stop();
    if (_view) _view->SetActive(false);
}

void CrossPromo::OnCrossPromoButtonClick() {
    // Without a link, as before the first showing, a tap neither opens anything nor is reported.
    if (_promoLink.empty()) return;
    Device::OpenLink(_promoLink);
    Report(EnumName(CrossPromoEventId::cross_promo_action));
}

void CrossPromo::Report(const std::string& eventName) const {
    const int levelNum = SaveBoxLoader::Load().displayLevelIndex;
    velora::Velora::Analytics().TrackEvent(
        CrossPromoEvent(eventName, levelNum, _crossPromoTotalShowNum, EnumName(_currentVideo)));
}

}  // namespace gobble::game
