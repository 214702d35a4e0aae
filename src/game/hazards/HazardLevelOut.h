#pragma once

namespace gobble::game {

class LevelOutDetector;

/// Arms the detector with the level camera's marks below and above the playing field. In a level without a camera
/// rig there are no marks, and the detector stays unarmed.
void ArmLevelOut(LevelOutDetector& detector, bool destroyOnLevelOut);

}  // namespace gobble::game
