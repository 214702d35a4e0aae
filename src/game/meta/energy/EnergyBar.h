#pragma once

#include "game/meta/hearts/RefillBar.h"

namespace gobble::game {

/// Energy: refilled like the hearts up to a free maximum, while rewards may carry it above.
class EnergyBar final : public RefillBar {
public:
    Ref<Text> TextEnergyCount;
    Ref<Text> Text_1;  // the red mark of spent energy, just right of the count
    Ref<game::CountdownTimer> CountdownTimer;
    Ref<SceneObject> ButtonAddEnergy;
    int MaxFreeEnergy = 5;

    EnergyBar();

    void Initialize(int addEnergyDelay, int maxFreeEnergy);
    void Hide() override;
    /// `who` only names the caller. Without `useMaxLimit` the count may pass the free maximum.
    void AddEnergy(int count, std::string_view who, bool useMaxLimit);
    int EnergyCount() const { return Count(); }
    bool IsAddButtonShown() const { return ButtonAddEnergy && ButtonAddEnergy->IsActiveInHierarchy(); }

    void ShowTextRemoveEnergy();
    void HideTextRemoveEnergy(bool withAnim);

    void OnClickAddEnergyButton();

private:
    void ShowBelowMax(bool isBelowMax) override;
    void ShowChange(int add, bool withAnim) override;
    void CatchUp(const RefillCatchUp& catchUp) override;
    Ref<Text> CountText() const override { return TextEnergyCount; }
    Ref<game::CountdownTimer> Countdown() const override { return CountdownTimer; }
    SceneObject& View() override { return _view ? *_view : GetObject(); }
    bool IsShown() const override { return Active; }
    void PlaceMarker();

    Ref<SceneObject> _view;    // the part that shows; the whole bar when it names none
    int _addEnergyDelay = 30;  // seconds

    SCENE_FIELDS(EnergyBar, TextEnergyCount, Text_1, CountdownTimer, ButtonAddEnergy, MaxFreeEnergy, _view,
                 _addEnergyDelay, OnClickAddEnergyButton)
};

}  // namespace gobble::game
