#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace gobble {

/// The places in a frame where the engine's subsystems do their work, in their order.
enum class FramePhase {
    Input,              // the clocks have moved: take in touches, answers and callbacks
    BeforePhysicsStep,  // once for each physics step, before the components' OnPhysicsStep
    Simulate,           // once for each physics step, after it: move the bodies and report contacts
    AfterPhysics,       // the frame's steps, if any, are done
    Pointer,            // hand touches to the user interface; OnFrame and routines follow
    Animate,            // tweens and animators; OnLateFrame follows
    Present,            // everything has its final place: layout, particles, sound
    Draw,               // only in frames that are shown
    Shutdown,           // once, after the last object has been destroyed
};

/// The moments of the start of the process, in their order.
enum class LoadPhase { SubsystemRegistration, AfterAssembliesLoaded, BeforeSplashScreen, AfterFirstSceneLoaded };

/// How the process was launched.
struct EngineOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;  // empty: the checkout's
    IVec2 screenSize{540, 1170};
    uint64_t seed = 1;
    bool isSimulated = false;
    bool isEditor = false;
};

/// The frame loop and the life of the process.
class Engine {
public:
    /// Called once, before anything else. Throws if the data folder cannot be made.
    static void Initialize(EngineOptions options);
    /// Passes the load phases and loads the first scene. Throws DataError if that scene is wrong.
    static void Launch(std::string_view firstScene);
    static void RunFrame(double realSeconds, bool draw = false);
    /// Tells the components, destroys every object and stops the subsystems.
    static void Shutdown();

    /// Adds work to a phase, behind what is there. What it throws is logged.
    static void On(FramePhase phase, Action work);
    static void On(LoadPhase phase, Action work);

    static const EngineOptions& Options();
    static const std::filesystem::path& DataFolder() { return Options().dataFolder; }
    /// There is no window, and frames of a fixed length follow each other as fast as they can.
    static bool IsSimulated() { return Options().isSimulated; }
    static bool IsEditor() { return Options().isEditor; }

    static bool HasFocus();
    /// Tells the components (OnFocus) when it changes.
    static void SetFocus(bool hasFocus);

    static bool IsSuspended();
    /// Holds the game still behind something that covers it, and tells the components (OnFocus and OnPause). No hook,
    /// routine, physics step or animation runs meanwhile; Input, Pointer, Present and Draw go on, and so does real
    /// time.
    static void SetSuspended(bool isSuspended);
    static inline Event<bool> OnSuspendedChanged;

    /// Asks the program to end after this frame.
    static void Quit();
    static bool IsQuitting();
};

}  // namespace gobble
