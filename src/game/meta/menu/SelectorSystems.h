#pragma once

#include "engine/motion/Ease.h"
#include "engine/ui/Text.h"
#include "game/meta/tabs/SwitchSystem.h"
#include "game/screens/ViewUI.h"

namespace gobble {
class RectTransform;
class ScrollView;
}  // namespace gobble

namespace gobble::game {

class IconStandartLevel;

/// A page with the current level's number and a Play button.
class SelectorSystem final : public Component, public ISystemUI {
public:
    Event<> EvenPlayButtonClicked;
    bool Active = false;
    Ref<gobble::Text> LevelText;
    Ref<SceneObject> HardContent;  // for a level whose scene is a hard one

    void Initialize() override {}
    void Show() override;
    void Hide() override;
    void OnClickButtonPlay();
    void OnClickSettingButton();

private:
    SCENE_FIELDS(SelectorSystem, LevelText, HardContent, OnClickButtonPlay, OnClickSettingButton)
};

/// The path of levels, with the current one in its place, those to come above and those passed below.
class StandartSelectorSystem final : public Component, public ISystemUI {
public:
    Event<> EvenPlayButtonClicked;
    Ref<RectTransform> IconsParent;
    Ref<IconStandartLevel> CurrentIcon;  // one of the children of IconsParent
    Ref<ScrollView> ScrollRect;
    Ease EaseScaleEffect = Ease::OutElastic;
    float StartScaleEffect = 0;
    float DelayEffect = 0.5f;  // seconds of the pop
    bool Active = false;

    void Initialize() override {}
    void Show() override;
    void Hide() override;
    void OnClickButtonPlay();
    void OnClickSettingButton();

private:
    SCENE_FIELDS(StandartSelectorSystem, IconsParent, CurrentIcon, ScrollRect, EaseScaleEffect, StartScaleEffect,
                 DelayEffect, OnClickButtonPlay, OnClickSettingButton)
};

/// A hint of a tutorial; all it does is show and hide.
class TutorialHintView final : public ViewUI {
    SCENE_FIELDS(TutorialHintView)
};

}  // namespace gobble::game
