/*
 * Gives typed access to one store shared by the whole process. Each call builds a `LockedStore`,
 * which holds the mutex for that one operation and creates the store the first time it is needed.
 * Values are copied out before the lock is released, and messages are logged only afterwards,
 * because a log listener may call back into the preferences and the mutex cannot be locked twice
 * by one thread.
 */
#include "engine/platform/Preferences.h"

#include <atomic>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"

namespace gobble {
namespace {

// Lets `Save` succeed at once when nothing has used the preferences, without creating the store
// and its file.
constinit std::atomic<bool> isInUse = false;

/// Holds the store, opened on first use, for one operation; then logs its problems with the lock released.
class LockedStore {
public:
    LockedStore() : _lock(Mutex()) { isInUse = true; }
    ~LockedStore() {
        // The problems must be taken while the lock is still held.
        const std::vector<std::string> problems = Store().TakeProblems();
        _lock.unlock();
        for (const std::string& problem : problems) Log::Error("{}", problem);
    }

    PreferenceStore* operator->() const { return &Store(); }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }

    static PreferenceStore& Store() {
        // The path is read once, at first use, so the data folder must be settled by then.
        static PreferenceStore store(Engine::DataFolder() / Preferences::kFileName);
        return store;
    }

    std::unique_lock<std::mutex> _lock;
};

template <typename T>
T Get(std::string_view key, T fallback) {
    bool isOtherKind = false;
    {
        const LockedStore store;
        const PreferenceValue* entry = store->Find(key);
        // An absent entry is a null pointer, for which `std::get_if` also gives null. The value is
        // copied into the result before `store` unlocks.
        if (const T* value = std::get_if<T>(entry)) return *value;
        isOtherKind = entry != nullptr;
    }
    // Logged with the lock released, as the store's own problems are.
    if (isOtherKind) Log::Warning("The stored entry {} is of another kind and is passed over", key);
    return fallback;
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The fallback's type selects the kind to look for, hence the conversion to a string.
    return Get(key, std::string(fallback));
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::optional<PreferenceValue> Preferences::Find(std::string_view key) {
    const LockedStore store;
    const PreferenceValue* value = store->Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

bool Preferences::Has(std::string_view key) {
    // The temporary lives to the end of the expression, so the lookup and the comparison happen
    // under the lock.
    return LockedStore()->Find(key) != nullptr;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    LockedStore()->Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    LockedStore()->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    LockedStore()->Set(key, value);
}

void Preferences::Delete(std::string_view key) {
    LockedStore()->Delete(key);
}

void Preferences::DeleteAll() {
    LockedStore()->DeleteAll();
}

bool Preferences::Save() {
    return !isInUse || LockedStore()->Save();
}

}  // namespace gobble
