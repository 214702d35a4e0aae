/*
 * Shows a clone of a scene template as a test screen and ties the engine's suspension to its
 * lifetime. A null root means closed, and the methods that change a screen check for it. Moving
 * hands the screen on, so one view at a time is responsible for closing it.
 */
#include "sdk/local/TestAdView.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gobble::sdk {

TestAdView::TestAdView(std::string_view templateName, bool isFullScreen) : _isFullScreen(isFullScreen) {
    _root = Scenes::Template(templateName).Clone();
    // Without this a scene change would take the screen away while its owner still counts it as
    // open.
    _root->KeepAcrossScenes();
    _root->SetActive(true);
    if (_isFullScreen) Engine::SetSuspended(true);
}

// The source is left without a root, so its destructor closes nothing and the engine stays
// suspended for the new owner.
TestAdView::TestAdView(TestAdView&& other) noexcept
    : _root(std::exchange(other._root, nullptr)), _isFullScreen(other._isFullScreen) {}

TestAdView& TestAdView::operator=(TestAdView&& other) noexcept {
    // Assigning a view to itself must not reach Close, which would destroy the screen it is meant
    // to keep.
    if (this != &other) {
        Close();
        _root = std::exchange(other._root, nullptr);
        _isFullScreen = other._isFullScreen;
    }
    return *this;
}

bool TestAdView::IsOpen() const {
    return static_cast<bool>(_root);
}

void TestAdView::SetActive(bool isActive) const {
    if (_root) _root->SetActive(isActive);
}

void TestAdView::SetText(std::string_view child, const std::string& text) const {
    // A missing child or label is passed over quietly, because a text is optional in a template.
    // OnTap throws instead, as a screen without its button could not be answered.
    if (const Ref<SceneObject> object = Find(child)) {
        if (const Ref<Text> label = object->GetComponentInChildren<Text>(Search::IncludeInactive)) label->text = text;
    }
}

void TestAdView::OnTap(std::string_view button, std::function<void()> action) const {
    const Ref<SceneObject> object = Find(button);
    if (!object) throw DataError("The test ad has no " + std::string(button));
    object->GetComponent<Button>()->OnClick.Subscribe(object.Get(), std::move(action));
}

void TestAdView::Close() {
    // Makes repeated calls harmless, the destructor's included: a view that is closed or moved
    // from does not wake the engine.
    if (!_root) return;
    _root->Destroy();
    _root = nullptr;
    if (_isFullScreen) Engine::SetSuspended(false);
}

Ref<SceneObject> TestAdView::Find(std::string_view child) const {
    if (!_root) return nullptr;
    // Inactive objects are searched too, so hidden parts can be prepared. If several share the
    // name, the first one found wins.
    for (SceneObject* object : _root->Hierarchy(Search::IncludeInactive)) {
        if (object->name == child) return object;
    }
    return nullptr;
}

}  // namespace gobble::sdk
