#pragma once

#include "engine/core/Log.h"

namespace gobble::velora {

/// While it lives, passes on what the main thread writes to the engine's log. Create it on the main thread.
class MainThreadLogListener {
public:
    explicit MainThreadLogListener(Log::Listener listener);
    MainThreadLogListener(const MainThreadLogListener&) = delete;
    MainThreadLogListener& operator=(const MainThreadLogListener&) = delete;
    ~MainThreadLogListener();

private:
    int _id;
};

}  // namespace gobble::velora
