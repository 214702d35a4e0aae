#include "game/shell/SaveBox.h"

#include "engine/platform/Preferences.h"
#include "moxwork/prefs/MoxPlayerPrefs.h"

namespace gobble::game {

SaveBox SaveBoxLoader::Load(SaveBox record) {
    mox::MoxPlayerPrefs::Deserialize(record);
    return record;
}

void SaveBoxLoader::Write(const SaveBox& record) {
    mox::MoxPlayerPrefs::Serialize(record);
    Preferences::Save();
}

}  // namespace gobble::game
