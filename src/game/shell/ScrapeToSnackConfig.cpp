/*
 * Supplies the built-in level list and the access to the game's configuration, which the Velora
 * data service holds.
 */
#include "game/shell/ScrapeToSnackConfig.h"

#include "velora/core/IDataService.h"
#include "velora/core/Velora.h"

namespace gobble::game {

// The order is not numeric: L_5 stands before L_4a. Take a level's position from the list, never
// from the digits in its name.
std::vector<std::string> ScrapeToSnackLists::DefaultLevels() {
    return {"L_1a", "L_2a", "L_3a", "L_5",  "L_4a", "L_6",  "L_7",  "L_8a", "L_10",  "L_14a", "L_23",  "L_13a", "L_12",
            "L_11", "L_15", "L_16", "L_18", "L_13", "L_19", "L_53", "L_26", "L_27",  "L_20",  "L_21",  "L_22",  "L_34",
            "L_28", "L_29", "L_30", "L_25", "L_32", "L_31", "L_42", "L_36", "L_46",  "L_33",  "L_45",  "L_48",  "L_35",
            "L_39", "L_49", "L_43", "L_76", "L_38", "L_24", "L_52", "L_17", "L_55",  "L_41",  "L_101", "L_56",  "L_90",
            "L_58", "L_86", "L_37", "L_63", "L_60", "L_50", "L_64", "L_61", "L_100", "L_47",  "L_67",  "L_68",  "L_69",
            "L_70", "L_78", "L_82", "L_44", "L_84", "L_65", "L_74", "L_83", "L_89",  "L_71",  "L_77",  "L_88",  "L_99",
            "L_51", "L_80", "L_73", "L_59", "L_97", "L_54", "L_87", "L_62", "L_72",  "L_57",  "L_81",  "L_93",  "L_66",
            "L_94", "L_79", "L_85", "L_95", "L_40", "L_92", "L_96", "L_75", "L_98",  "L_91"};
}

// Handed out by reference, so a value set through it, as by SetAutotest, is seen by later callers.
// A copy would miss such changes.
ScrapeToSnackConfig& GameConfig() {
    return velora::Velora::Data().GetCustomConfig<ScrapeToSnackConfig>();
}

}  // namespace gobble::game
