/*
 * Carries the save record between memory and the preferences, and turns moments kept as text into
 * dates, with a fallback so that a damaged text does not stop the caller.
 */
#include "game/shell/SaveBox.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "moxwork/prefs/MoxPlayerPrefs.h"

namespace gobble::game {

DateTime StoredMoment(std::string_view name, const std::string& text) {
    if (const std::optional<DateTime> moment = DateTime::Parse(text)) return *moment;
    Log::Warning("The stored {} \"{}\" is not a moment and counts as the earliest", name, text);
    return DateTime::Earliest();
}

SaveBox SaveBoxLoader::Load(SaveBox record) {
    mox::MoxPlayerPrefs::Deserialize(record);
    return record;
}

void SaveBoxLoader::Write(const SaveBox& record) {
    // The entries must be set before the preferences are saved, or the disk would get the old
    // values.
    mox::MoxPlayerPrefs::Serialize(record);
    Preferences::Save();
}

}  // namespace gobble::game
