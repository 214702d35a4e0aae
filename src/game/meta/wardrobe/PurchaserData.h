#pragma once

#include "engine/core/Reflection.h"

namespace gobble::game {

/// The hats. The names are part of the stored keys, and `СylinderHat` begins with a Cyrillic letter.
enum class PurchaseId {
    CowboyHat,
    BaseballCapBlue,
    BaseballCapWhite,
    PirateHat,
    SpaceHelmet,
    EarflapHat,
    NoHeadgear,
    CommingSoon,
    СylinderHat = 20,
    CapHat,
    CrownHat,
    MexicoHat,
    PoliceHat,
    VikingHat,
    WitchHat,
    Empty
};
ENUM_NAMES(PurchaseId, CowboyHat, BaseballCapBlue, BaseballCapWhite, PirateHat, SpaceHelmet, EarflapHat, NoHeadgear,
           CommingSoon, СylinderHat, CapHat, CrownHat, MexicoHat, PoliceHat, VikingHat, WitchHat, Empty)

/// Whether the player owns and wears one hat.
struct PurchaserData {
    game::PurchaseId PurchaseId;
    bool HasSelected = false;
    bool HasBought = false;

    explicit PurchaserData(game::PurchaseId id) : PurchaseId(id) {}

    RECORD_FIELDS(PurchaserData, PurchaseId, HasSelected, HasBought)
};

/// Reads each hat's record once and keeps it for the whole run.
class PurchaserDataLoader {
public:
    static PurchaserData& Load(PurchaseId id);
    static void Save(const PurchaserData& record);
    /// Reaches the disk with the next save of the preferences.
    static void Stage(const PurchaserData& record);
    static void PreloadData();
};

}  // namespace gobble::game
