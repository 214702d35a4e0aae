/*
 * Registers a log listener that compares the writing thread with the thread that built the object
 * and drops entries from others; the destructor unregisters it by id.
 */
#include "velora/core/MainThreadLogListener.h"

#include <thread>

namespace gobble::velora {

MainThreadLogListener::MainThreadLogListener(Log::Listener listener) {
    const std::thread::id mainThread = std::this_thread::get_id();
    _id = Log::AddListener([mainThread, listener = std::move(listener)](const LogEntry& entry) {
        if (std::this_thread::get_id() == mainThread) listener(entry);
    });
}

MainThreadLogListener::~MainThreadLogListener() {
    Log::RemoveListener(_id);
}

}  // namespace gobble::velora
