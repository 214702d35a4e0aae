#pragma once

#include "engine/physics/Physics.h"
#include "game/GameTest.h"
#include "game/sand/DestructibleTrunk.h"
#include "game/sand/EraserController.h"

namespace gobble::game {

/// Loads sand with its controllers alone, and asks where sand is.
class SandTest : public GameTest {
protected:
    /// A piece named "Sand" from -10 to 10 both ways.
    static constexpr const char* kPiece = "Sand: {template: templates/sand/Sand.yaml, scale: [20, 20]}\n";

    void LoadSand(const std::string& objects = kPiece) {
        StartEngine();
        LoadScene(objects + R"(
Level:
  LevelControlManager: {}
  children:
    Camera: {position: [0, 0, -36], Camera: {}}
    Pieces: {SandController: {}}
    Eraser: {template: templates/sand/Eraser.yaml}
    Gameplay: {GameplayController: {}}
)");
        RunFrames(3);
    }

    static EraserController& Eraser() { return *LevelControlManager::Get<EraserController>(); }
    static DestructibleTrunk& Piece() { return *Scenes::Find<DestructibleTrunk>(); }

    /// By the polygons of the first piece.
    static bool HasSand(Vec2 point) {
        const Vec2 local = point - Vec2(Piece().GetTransform().Position());
        int winding = 0;
        for (const Polygon& polygon : Piece().Block(local / Piece().blockSize).polygons) {
            if (ClipperLib::PointInPolygon(VectorEx::ToVector2i(local), polygon) == 0) continue;
            winding += ClipperLib::Orientation(polygon) ? 1 : -1;
        }
        return winding > 0;
    }

    /// How far a ray gets before it meets a collider; `most` if it meets none.
    static float FreeWay(Vec2 from, Vec2 direction, float most = 100) {
        const auto hit = Physics::CastRay({{from, 0}, {direction, 0}}, most, LayerMask::Of(Layers::IndexOf("Sand")));
        return hit ? hit->distance : most;
    }
};

}  // namespace gobble::game
