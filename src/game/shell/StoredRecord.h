#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "moxwork/json/MoxJSON.h"

namespace gobble::game {

/// The record in the JSON text under this preferences key; `fresh` if there is none or it cannot be read.
template <class Record>
Record ReadStoredRecord(const std::string& key, const Record& fresh) {
    const std::string text = Preferences::GetString(key);
    if (text.empty()) return fresh;
    try {
        Record record = fresh;
        return mox::MoxJSON::Deserialize(mox::MoxJSON::Parse(text), record);
    } catch (const std::exception& error) {
        Log::Warning("The stored record {} cannot be read and starts afresh: {}", key, error.what());
        return fresh;
    }
}

/// Reaches the disk with the next save of the preferences.
template <class Record>
void WriteStoredRecord(const std::string& key, const Record& record) {
    Preferences::SetString(key, mox::MoxJSON::Serialize(record)->ToString());
}

}  // namespace gobble::game
