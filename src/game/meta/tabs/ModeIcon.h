#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble::game {

/// What the menus' icons share: a list of looks, one for each mode, of which only the present mode's is shown.
class ModeIcon : public Component {
public:
    void Hide() { GetObject().SetActive(false); }
    /// Pulses, on real time, until the next Show.
    void PinPongAnimation();

protected:
    /// Shows the icon and the look of the first item of `mode`; the item, or null if the list has none.
    template <class Item, class Mode>
    Item* ShowMode(std::vector<Item>& items, Mode mode, Ref<SceneObject> Item::*look) {
        GetObject().SetActive(true);
        HideLooks(items, look);
        Item* shown = nullptr;
        for (Item& item : items) {
            if (item.Mode != mode) continue;
            shown = &item;
            if (item.*look) (item.*look)->SetActive(true);
            break;
        }
        StopPulse();
        return shown;
    }

    template <class Item>
    static void HideLooks(std::vector<Item>& items, Ref<SceneObject> Item::*look) {
        for (Item& item : items) {
            if (item.*look) (item.*look)->SetActive(false);
        }
    }

    template <class Item, class Mode>
    static Item* Find(std::vector<Item>& items, Mode mode) {
        for (Item& item : items) {
            if (item.Mode == mode) return &item;
        }
        return nullptr;
    }

    void StopPulse();
    static void PlayTapSound();
};

}  // namespace gobble::game
