// The framework's stored forms, JSON text and binary, and the game's records that are read through them.
// The first byte chooses the form; the rest is the stored bytes.

#include <sstream>

#include "engine/platform/Preferences.h"
#include "fuzz/FuzzGame.h"
#include "game/level/LevelData.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/wardrobe/PurchaserData.h"
#include "game/shell/SaveBox.h"
#include "game/shell/StoredRecord.h"
#include "moxwork/json/MoxJSON.h"
#include "moxwork/json/MoxJSONItem.h"

using namespace gobble;

namespace {

enum class Form : std::uint8_t { Text, Binary, Records, SaveBox, Count };

/// Whatever was read is written in every form; the binary form must give the same tree back.
void WriteEverywhere(const mox::MoxJSONNode& node) {
    if (!node) return;
    const std::string compact = node->ToString();
    (void)node->Export("");
    std::ostringstream bytes;
    node->SaveToStream(bytes);
    const mox::MoxJSONNode again = mox::MoxJSONItem::LoadFromStream(std::make_unique<std::istringstream>(bytes.str()));
    if (again->ToString() != compact) __builtin_trap();
}

void ReadStored(std::string_view text) {
    Preferences::SetString("lvl_0", std::string(text));
    (void)game::ReadStoredRecord("lvl_0", game::LevelData(0));
    Preferences::SetString("hard_lvl_0", std::string(text));
    (void)game::ReadStoredRecord("hard_lvl_0", game::HardLevelData(0));
    Preferences::SetString("purchaser_CapHat", std::string(text));
    (void)game::ReadStoredRecord("purchaser_CapHat", game::PurchaserData(game::PurchaseId::CapHat));
}

/// The texts of the save record, one a line.
void ReadSaveBox(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (const char* key : {"lastHeartLaunchDate", "lastEnergyLaunchDate", "LifeRestoreStartTime"}) {
        std::getline(lines, line);
        Preferences::SetString(key, line);
    }
    const game::SaveBox save = game::SaveBoxLoader::Load();
    (void)game::StoredMoment("lastHeartLaunchDate", save.lastHeartLaunchDate);
    (void)game::StoredMoment("lastEnergyLaunchDate", save.lastEnergyLaunchDate);
    (void)game::StoredMoment("LifeRestoreStartTime", save.LifeRestoreStartTime);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InstallGame();
    if (size == 0) return 0;
    const auto form = static_cast<Form>(data[0] % static_cast<std::uint8_t>(Form::Count));
    const std::string_view bytes = fuzz::Text(data + 1, size - 1);
    try {
        switch (form) {
            case Form::Text: WriteEverywhere(mox::MoxJSON::Parse(bytes)); break;
            case Form::Binary:
                WriteEverywhere(
                    mox::MoxJSONItem::LoadFromStream(std::make_unique<std::istringstream>(std::string(bytes))));
                break;
            case Form::Records: ReadStored(bytes); break;
            case Form::SaveBox: ReadSaveBox(bytes); break;
            case Form::Count: break;
        }
    } catch (const mox::MoxJSONError&) {
        // The refusal that a damaged text is meant to meet.
    }
    return 0;
}
