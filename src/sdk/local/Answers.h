#pragma once

#include <functional>

namespace gobble::sdk {

/// Delivers the stand-ins' answers: on a worker thread, as native SDKs do, or on the main thread.
/// In a simulated run the worker moves only while the main thread waits for it at the end of a frame, so runs repeat.
class Answers {
public:
    /// Hooks into the engine's frame. After the engine's shutdown nothing is delivered any more.
    static void Install();

    // Any thread may post. What an answer throws is logged.
    static void PostToWorker(std::function<void()> answer);
    /// Delivered at the start of a frame, also while the engine is suspended. `delay` is in real seconds.
    static void PostToMainThread(std::function<void()> answer, float delay);
};

}  // namespace gobble::sdk
