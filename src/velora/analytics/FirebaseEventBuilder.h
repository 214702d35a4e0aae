#pragma once

#include <atomic>

namespace gobble::velora {

/// The one gate to Firebase Analytics.
class FirebaseEventBuilder {
public:
    /// Set once, from the worker thread that finishes Firebase's start-up.
    static inline std::atomic<bool> FirebaseReady = false;
};

}  // namespace gobble::velora
