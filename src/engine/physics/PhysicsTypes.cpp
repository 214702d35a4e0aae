/*
 * Makes the physics components known to the scene system and ties the simulation to the frame.
 * Each step starts from the simulated poses, and what is drawn afterwards is blended between
 * steps. Unloading a scene restarts the simulation, which drops its Bullet world.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace gobble {

void InstallPhysics() {
    ComponentTypes::Register<RigidBody, SphereCollider, BoxCollider, CapsuleCollider, MeshCollider, FixedJoint,
                             SpringJoint>();

    // Code that runs within a step sees the simulated poses; frames see them blended.
    Engine::On(FramePhase::BeforePhysicsStep, [] { Simulation::Get().ShowPoses(1); });
    Engine::On(FramePhase::Simulate, [] { Simulation::Get().Step(); });
    Engine::On(FramePhase::AfterPhysics, [] { Simulation::Get().ShowPoses(Time::PhysicsStepFraction()); });
    Scenes::OnUnloaded.Subscribe([](const std::string&) { Simulation::Get().Restart(); });
}

}  // namespace gobble
