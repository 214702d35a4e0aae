#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace gobble {
class AudioSource;
}

namespace gobble::game {

/// Makes a button grow while it is held and click when it is let go.
class BaseButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static inline Event<> EventDown;
    static inline Event<> EventUp;
    /// Some button is being held, so the finger must not erase the sand under it.
    static inline bool IsButtonDown = false;

    bool MuteSound = false;
    bool Enabled = true;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnStart() override;

    void ScaleTo(float scale);

    float _koeffDownScale = 1.1f;
    float _upScale = 1;
    float _downScale = 1;
    bool _started = false;
    Ref<AudioSource> _clickSound;

    SCENE_FIELDS(BaseButton, MuteSound, Enabled, _koeffDownScale)
};

}  // namespace gobble::game
