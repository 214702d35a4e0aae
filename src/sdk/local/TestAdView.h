#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace gobble {
class SceneObject;
}

namespace gobble::sdk {

/// A stand-in's own screen on the game's canvas, made from a template and kept across scenes. A full-screen one holds
/// the game still, as a phone does behind an ad or a form, until it is closed.
class TestAdView {
public:
    TestAdView() = default;
    TestAdView(std::string_view templateName, bool isFullScreen);
    TestAdView(TestAdView&& other) noexcept;
    TestAdView& operator=(TestAdView&& other) noexcept;
    TestAdView(const TestAdView&) = delete;
    TestAdView& operator=(const TestAdView&) = delete;
    ~TestAdView() { Close(); }

    bool IsOpen() const;
    void SetActive(bool isActive) const;
    /// Sets the label of the descendant of that name.
    void SetText(std::string_view child, const std::string& text) const;
    /// Calls back when the button of that name is tapped.
    void OnTap(std::string_view button, std::function<void()> action) const;
    /// Removes the screen and lets the game go on.
    void Close();

private:
    Ref<SceneObject> Find(std::string_view child) const;

    Ref<SceneObject> _root;
    bool _isFullScreen = false;
};

}  // namespace gobble::sdk
