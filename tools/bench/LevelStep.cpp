/*
 * Times a frame of a level full of settled microbes and, for comparison, the same rings and sand
 * simulated by Bullet alone. Both benchmarks generate a scene file, load it, dig a gallery and
 * step the engine until the microbes rest. For the floor, the sand triangles and soft points are
 * then read once from the loaded scene into a separate world, so the level has to exist before
 * that world is built. From then on the copy steps by itself, with its ring forces worked out anew
 * before each substep.
 */
#include <deque>
#include <map>
#include <numeric>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/platform/Files.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/characters/SoftBody.h"
#include "game/sand/DestructibleTrunk.h"
#include "game/sand/EraserController.h"
#include "game/shell/GameManager.h"
#include "support/CharacterStage.h"
#include "support/TemporaryFolder.h"

namespace gobble::game {
namespace {

constexpr double kStep = 0.02;
constexpr int kSettlingSteps = 100;
constexpr int kMicrobesInARow = 20;
constexpr float kChunkSide = 4;

/// A level of microbes that have come to rest on sand, for as long as this exists.
class MicrobeLevel {
public:
    explicit MicrobeLevel(int64_t count) {
        // The first row lies on the sand, and the next in a gallery inside it.
        std::string yaml(kCharacterStage);
        for (int i = 0; i < count; ++i) {
            // Twenty stand in a row, 1.9 apart: i = 0 is at x = -18.05 and i = 19 at 18.05, so a
            // full row is centred on 0. The integer division puts i = 20 back at x = -18.05, with
            // y = 1 - 10 = -9.
            yaml += fmt::format("Microbe{}: {{template: templates/characters/Microbe.yaml, position: [{}, {}]}}\n", i,
                                -18.05 + 1.9 * (i % kMicrobesInARow), 1 - 10 * (i / kMicrobesInARow));
        }
        // The file has to be written and its folder added before LoadNow can find the scene by
        // name.
        Files::Replace(_assets.Path() / "scenes/Microbes.yaml", yaml);
        Assets::AddFolder(_assets.Path());
        Scenes::LoadNow("Microbes");
        Scenes::Find<GameManager>()->Initialize();
        Engine::RunFrame(0);
        // Dug whatever the count, so 10 and 40 microbes settle in the same sand, and dug before
        // the settling steps so that a second row comes to rest in the gallery.
        Scenes::Find<EraserController>()->CreateRectangleHole({0, -8}, 39, 4, 0);
        for (int step = 0; step < kSettlingSteps; ++step) Engine::RunFrame(kStep);
    }

    // The members are destroyed after this body, so the temporary folder still exists while the
    // scene is unloaded.
    ~MicrobeLevel() {
        Scenes::Unload("Microbes");
        Engine::RunFrame(0);
    }

private:
    TemporaryFolder _assets;
};

/// The loaded level's rings and sand, copied into a world of Bullet's own with nothing of the engine around it.
class BareWorld {
public:
    BareWorld() {
        _world.setGravity({0, -Physics::kGravity, 0});
        // Bullet then refreshes the bounding boxes of active bodies only, which spares the static
        // sand in every step.
        _world.setForceUpdateAllAabbs(false);
        AddSand(*Scenes::Find<DestructibleTrunk>());
        for (const Ref<SoftBody>& ring : Scenes::FindAll<SoftBody>()) AddRing(*ring->SoftPoints());
    }

    // The world keeps plain pointers to the bodies, and _bodies is destroyed before _world, so
    // they are taken out first.
    ~BareWorld() {
        for (btRigidBody& body : _bodies) _world.removeRigidBody(&body);
    }

    void Step() {
        for (int substep = 0; substep < Physics::kSubsteps; ++substep) {
            for (Ring& ring : _rings) ApplyForces(ring);
            // With 0 as the maximum of substeps, Bullet advances by exactly the time given, in one
            // step. It clears the applied forces afterwards, which is why they are applied again
            // in each round.
            _world.stepSimulation(Physics::kSubstep, 0);
        }
    }

private:
    struct Ring {
        std::vector<btRigidBody*> points;
        float radius;
        float spring;
        float damper;
        RingShape shape;
    };

    static Vec2 InPlane(const btVector3& vector) { return {vector.x(), vector.y()}; }

    // A mass of 0 makes the body static, with no inertia. The shape is kept in _shapes because
    // Bullet does not own it, and the returned reference stays valid as more bodies are added,
    // since a deque does not move its elements when it grows at the end.
    btRigidBody& AddBody(std::shared_ptr<Shape> shape, Vec3 position, float mass) {
        btCollisionShape& bullet = _shapes.emplace_back(std::move(shape))->Bullet();
        btVector3 inertia(0, 0, 0);
        if (mass > 0) bullet.calculateLocalInertia(mass, inertia);
        btRigidBody& body = _bodies.emplace_back(mass, nullptr, &bullet, inertia);
        body.getWorldTransform().setOrigin({position.x, position.y, position.z});
        // Bullet multiplies the frictions of two touching bodies, so each gets the root: 0.25
        // becomes 0.5, and 0.5 * 0.5 is 0.25 again.
        body.setFriction(std::sqrt(PhysicsMaterial().friction));
        body.setFlags(0);  // no gyroscopic forces, as in the engine
        _world.addRigidBody(&body);
        return body;
    }

    void AddSand(DestructibleTrunk& sand) {
        const Mesh& walls = sand.GetMesh();
        std::map<std::pair<int, int>, std::vector<Vec3>> chunks;
        for (size_t i = 0; i < walls.Triangles().size(); i += 3) {
            const auto corner = [&](size_t k) { return walls.Vertices()[walls.Triangles()[i + k]]; };
            // The sum of the corners over 3 * 4 is the triangle's centre in chunks of 4 units, cut
            // towards zero: a centre at x = 9 gives 2.25 and so cell 2, while both -3 and 3 fall
            // in cell 0.
            const IVec2 cell = Vec2(corner(0) + corner(1) + corner(2)) / (3 * kChunkSide);
            std::vector<Vec3>& corners = chunks[{cell.y, cell.x}];
            corners.insert(corners.end(), {corner(0), corner(1), corner(2)});
        }
        for (const auto& [cell, corners] : chunks) {
            std::vector<int> triangles(corners.size());
            // Corners are stored triangle by triangle without sharing, so the indices simply count
            // up from 0.
            std::iota(triangles.begin(), triangles.end(), 0);
            AddBody(Shape::Surface(corners, triangles), sand.GetTransform().Position(), 0);
        }
    }

    void AddRing(const SoftPointList& points) {
        // The first point's radius, spring and damper stand for the whole ring, so the list must
        // not be empty.
        const SoftPoint& first = *points.front();
        Ring ring{.radius = first.Collider->Radius(), .spring = first.Joint->spring, .damper = first.Joint->damper};
        for (const Ref<SoftPoint>& point : points) {
            btRigidBody& body = AddBody(Shape::Sphere(ring.radius), point->position(), point->Rigidbody->Mass());
            body.setLinearFactor({1, 1, 0});
            body.setAngularFactor({0, 0, 1});
            // Bullet scales the spin by (1 - damping) to the power of the time step, so this value
            // gives a decay of exp(-kSpinDrag * time).
            body.setDamping(0, 1 - std::exp(-SoftPoint::kSpinDrag));
            // Rings at rest would otherwise fall asleep, and the steps would stop costing their
            // full work.
            body.setActivationState(DISABLE_DEACTIVATION);
            ring.points.push_back(&body);
        }
        // Neighbours rest one radius apart, closer than two spheres of that radius can be without
        // touching, so their contact is ignored. The remainder also pairs the last point with the
        // first.
        for (size_t i = 0; i < points.size(); ++i) {
            btRigidBody* next = ring.points[(i + 1) % points.size()];
            ring.points[i]->setIgnoreCollisionCheck(next, true);
            next->setIgnoreCollisionCheck(ring.points[i], true);
        }
        ring.shape.points.resize(points.size());
        _rings.push_back(std::move(ring));
    }

    static void ApplyForces(Ring& ring) {
        std::vector<RingShape::Point>& points = ring.shape.points;
        for (size_t i = 0; i < points.size(); ++i) {
            points[i].position = InPlane(ring.points[i]->getCenterOfMassPosition());
            points[i].velocity = InPlane(ring.points[i]->getLinearVelocity());
        }
        // Runs before the springs, which add their pull to the forces held in these same points.
        ring.shape.ComputeForces(ring.radius);
        for (size_t i = 0; i < points.size(); ++i) {
            RingShape::Point& point = points[i];
            RingShape::Point& next = points[(i + 1) % points.size()];
            const float length = glm::distance(point.position, next.position);
            const Vec2 along = (next.position - point.position) / length;
            const float speed = glm::dot(next.velocity - point.velocity, along);
            // Positive when the points are too far apart or moving apart. With radius 0.5, spring
            // 100 and no motion, a length of 0.6 gives 10 towards each other, and 0.4 gives 10
            // apart.
            const Vec2 pull = along * (ring.spring * (length - ring.radius) + ring.damper * speed);
            point.force += pull;
            next.force -= pull;
        }
        for (size_t i = 0; i < points.size(); ++i) {
            ring.points[i]->applyCentralForce({points[i].force.x, points[i].force.y, 0});
        }
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<std::shared_ptr<Shape>> _shapes;
    // A deque, because the world and the rings hold the addresses of its elements.
    std::deque<btRigidBody> _bodies;
    std::vector<Ring> _rings;
};

/// One frame with one physics step in it: components, skins, faces and contact reports included.
void LevelStep(benchmark::State& state) {
    const MicrobeLevel level(state.range(0));
    for (auto _ : state) Engine::RunFrame(kStep);
}
BENCHMARK(LevelStep)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

/// The least that such a step can cost: the same bodies and ring forces, straight on Bullet.
void LevelStepFloor(benchmark::State& state) {
    const MicrobeLevel level(state.range(0));
    BareWorld world;
    // The copied bodies start without velocity or contacts, so the copy has to settle again before
    // it is timed.
    for (int step = 0; step < kSettlingSteps; ++step) world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(LevelStepFloor)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gobble::game
