#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gobble::game {

/// A game-wide controller of the boot scene, found through GameManager.
class IGameController {
public:
    virtual ~IGameController() = default;
    virtual void Initialize() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// A controller of one level scene, found through LevelControlManager.
class ILevelController {
public:
    virtual ~ILevelController() = default;
    virtual void Initialize() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// A screen of the boot scene, found through UIManager.
class IControllerUI {
public:
    virtual ~IControllerUI() = default;
    virtual void Initialize() = 0;
    virtual void Activate() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Something that a screen shows and hides.
class IView {
public:
    virtual ~IView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A game controller that does nothing until told otherwise.
class BaseGameController : public Component, public IGameController {
public:
    void Initialize() override {}
    void Activate() override {}
    void Deactivate() final {}
};

/// The controllers of one manager, in the order of their registration.
template <class Interface>
struct ControllerList {
    std::vector<Ref<Interface>> items;

    /// The first that is a T; empty if there is none.
    template <class T>
    Ref<T> Find() const {
        for (const Ref<Interface>& controller : items) {
            if (const Ref<T> match = controller.template As<T>()) return match;
        }
        return nullptr;
    }

    /// What a controller throws stops the loop and reaches the caller.
    void CallEach(void (Interface::*operation)()) const {
        for (const Ref<Interface>& controller : std::vector(items)) {
            if (controller) (controller.Get()->*operation)();
        }
    }
};

}  // namespace gobble::game
