/*
 * Fills the two level pages of the menu from the saved level index and passes their Play taps on
 * as events. The simple page shows one number, while the path page gives numbers and looks to a
 * fixed set of icons around the current one. Both are refilled on each Show, so progress made
 * since the last showing appears then. Play is raised only while the page is active.
 */
#include "game/meta/menu/SelectorSystems.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/level/LevelManager.h"
#include "game/meta/menu/IconStandartLevel.h"
#include "game/screens/SettingsController.h"
#include "game/shell/SaveBox.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

constexpr Vec2 kFirstLevelPathOffset{0, -90};  // with nothing passed, the path's foot stays empty

/// Levels 3, 5, 7 and on wear the hard badge.
bool IsHardNumber(int number) {
    return number > 1 && number % 2 == 1;
}

void ShowIcon(IconStandartLevel& icon, int number, StandartLevelIconModeId mode) {
    icon.Show(number, mode);
    icon.SetHardContent(IsHardNumber(number));
}

}  // namespace

void SelectorSystem::Show() {
    Active = true;
    GetObject().SetActive(true);
    const int index = SaveBoxLoader::Load().displayLevelIndex;
    LevelText->text = std::to_string(LevelNumberOf(index));
    // This badge follows the scene's name, unlike the path below, which goes by the level's
    // number.
    HardContent->SetActive(LevelManager::GetLevelNameByIndex(index).find("_Hard") != std::string::npos);
}

void SelectorSystem::Hide() {
    Active = false;
    GetObject().SetActive(false);
}

void SelectorSystem::OnClickButtonPlay() {
    if (Active) EvenPlayButtonClicked.Raise();
}

void SelectorSystem::OnClickSettingButton() {
    UIManager::Get<SettingsController>()->OnClose([] {}).Show();
}

void StandartSelectorSystem::Show() {
    GetObject().SetActive(true);
    Active = true;
    const int index = SaveBoxLoader::Load().displayLevelIndex;
    const std::vector<Ref<Transform>> icons = IconsParent->GetTransform().Children();
    // The icon's place among its siblings serves as an index into the children: lower indexes hold
    // levels to come, higher ones passed levels. Each child needs an IconStandartLevel, as the
    // component is used without a check.
    const int current = CurrentIcon->GetTransform().SiblingIndex();

    // Each icon above shows the number after the one below it, which stops at the top of the range.
    for (int child = current - 1, number = NextLevelIndex(LevelNumberOf(index)); child >= 0;
         --child, number = NextLevelIndex(number)) {
        ShowIcon(*icons[child]->GetComponent<IconStandartLevel>(), number, StandartLevelIconModeId::Close);
    }
    // Counts down from the saved index. At index 2 the icons after the current one show 2 and 1 as
    // passed, the next has number 0 and is left empty, and those further on are hidden.
    for (int child = current + 1, number = index; child < std::ssize(icons); ++child, --number) {
        IconStandartLevel& icon = *icons[child]->GetComponent<IconStandartLevel>();
        if (number > 0) {
            ShowIcon(icon, number, StandartLevelIconModeId::Passed);
        } else if (number == 0) {
            // The icon at number 0 stays active with its looks hidden, while icons below it are
            // switched off as whole objects.
            icon.GetObject().SetActive(true);
            icon.HideAllContent();
            icon.SetHardContent(false);
        } else {
            icon.SetHardContent(false);
            icon.Hide();
        }
    }
    ShowIcon(*CurrentIcon, LevelNumberOf(index), StandartLevelIconModeId::Current);
    IconsParent->SetAnchoredPosition(index == 0 ? kFirstLevelPathOffset : Vec2(0));

    PopInPage(ScrollRect->GetTransform(), StartScaleEffect, DelayEffect, EaseScaleEffect);
}

void StandartSelectorSystem::Hide() {
    Active = false;
    GetObject().SetActive(false);
}

void StandartSelectorSystem::OnClickButtonPlay() {
    if (Active) EvenPlayButtonClicked.Raise();
}

void StandartSelectorSystem::OnClickSettingButton() {
    // The close handler captures this reference, so it can hide the settings without looking them
    // up again.
    const Ref<SettingsController> settings = UIManager::Get<SettingsController>();
    settings->OnClose([settings] { settings->Hide(); }).Show();
}

}  // namespace gobble::game
