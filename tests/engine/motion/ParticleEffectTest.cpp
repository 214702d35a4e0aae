/*
 * Checks when particles are born, where they are drawn and what they push. Effects are described
 * in small scenes, started by Play or by being enabled, and observed through their particle
 * counts, captured pixels or the speed of the bodies they hit. Playing or stopping an effect
 * includes the effects of its children. Times and counts follow from the rates and lifetimes in
 * the scenes.
 */
#include "engine/motion/ParticleEffect.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using ParticleEffectTest = EngineTest;

TEST_F(ParticleEffectTest, AOneShotPlaysWithItsChildrenAndThenRemovesItself) {
    LoadScene(R"(
Blast:
  ParticleEffect: {burst: 5, lifetime: 0.2, destroyWhenDone: true}
  children:
    Smoke: {ParticleEffect: {delay: 0.3, rate: 21, seconds: 0.5, lifetime: 1}}
)");
    const Ref<ParticleEffect> blast = Get<ParticleEffect>("Blast");
    const Ref<ParticleEffect> smoke = Get<ParticleEffect>("Smoke");
    // A copy taken before the effects run. The comparison at the end shows that they draw nothing
    // from the game's own random stream.
    const RandomStream gameStream = Random::Stream();
    // Until it is played, an effect that removes itself when done must stay.
    RunSeconds(1);
    blast->Play();
    RunSeconds(0.1);
    EXPECT_EQ(blast->ParticleCount(), 5);
    EXPECT_EQ(smoke->ParticleCount(), 0);
    RunSeconds(0.9);
    EXPECT_FALSE(blast->IsPlaying());
    // Smoke emits from 0.3 s to 0.8 s, and 21 * 0.5 = 10.5 makes ten whole particles, all still
    // alive after 1 s. They also keep the parent from being removed before they are gone.
    EXPECT_EQ(smoke->ParticleCount(), 10);
    RunSeconds(1);
    EXPECT_FALSE(blast);
    EXPECT_EQ(Random::Stream().Next(), RandomStream(gameStream).Next());
}

TEST_F(ParticleEffectTest, ALoopGoesOnUntilStoppedAndItsParticlesLiveOut) {
    LoadScene("Fire: {ParticleEffect: {playOnEnable: true, loop: true, burst: 2, seconds: 0.2, clock: Real}}");
    Time::SetScale(0);
    ParticleEffect& fire = Get<ParticleEffect>("Fire");
    RunSeconds(0.5);
    fire.Play();
    RunFrames(1);
    // Bursts at 0, 0.2 and 0.4 s make six. Calling Play on a running effect must not add another
    // burst.
    EXPECT_EQ(fire.ParticleCount(), 6);
    fire.Stop();
    RunSeconds(0.3);
    EXPECT_FALSE(fire.IsPlaying());
    // Bursts would have been due at 0.6 and 0.8 s, so an unchanged count shows both that emission
    // ended and that the old particles live on.
    EXPECT_EQ(fire.ParticleCount(), 6);
    Object("Fire").SetActive(false);
    EXPECT_EQ(fire.ParticleCount(), 0);
}

TEST_F(ParticleEffectTest, LocalParticlesFollowTheirObjectAndWorldOnesStay) {
    LoadScene(R"(
Camera: {position: [0, 0, -10], Camera: {}}
Comet:
  position: [-1, 0]
  scale: 2
  ParticleEffect: {sprite: art/effects/heart.svg, playOnEnable: true, burst: 1, size: 0.5, colors: ["#FF0000"]}
  children:
    Trail:
      rotation: [0, 90, 0]
      ParticleEffect: {sprite: art/effects/heart.svg, burst: 1, size: 0.5, colors: ["#00FF00"], space: World}
)");
    RunFrames(2);
    Object("Comet").GetTransform().SetPosition({1, 0, 0});
    const Image picture = Graphics::Capture();
    const auto seenAt = [&picture](float x) {
        const IVec2 pixel = Camera::Main()->WorldToScreen({x, 0, 0});
        return picture.At(pixel.x, pixel.y);
    };
    // A heart of size 0.5 is doubled by the object's scale and reaches 0.5 to either side.
    // Unscaled it would end at 1.25, short of the sampled point.
    EXPECT_EQ(seenAt(1.3f), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(seenAt(-1.3f), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(seenAt(0), (Pixel{0, 0, 0, 255}));
}

TEST_F(ParticleEffectTest, WindPushesWhatItReachesAlikeAtAnyFrameRate) {
    const std::string level = R"(
Wind:
  rotation: -90
  ParticleEffect: {playOnEnable: true, loop: true, rate: 50, area: [8, 0], speed: [8, 12], collisionForce: 50,
                   collidesWith: Everything}
Mist: {position: [1, 2], BoxCollider: {size: [0.5, 4], isTrigger: true}}
Wall: {position: [1, -2], BoxCollider: {size: [0.5, 4]}}
Exposed: {position: [3, 2], RigidBody: {mass: 10, useGravity: false}, BoxCollider: {size: [1, 3]}}
Sheltered: {position: [3, -2], RigidBody: {mass: 10, useGravity: false}, BoxCollider: {size: [1, 3]}}
)";
    std::vector<float> speeds;
    for (const int stepsPerFrame : {1, 4}) {
        const std::string name = "Level" + std::to_string(stepsPerFrame);
        LoadScene(level, name);
        // Slightly more than 0.02 s a step, so that rounding cannot cost a frame one of its steps.
        // Both rounds take 60 steps, in 60 frames or in 15.
        for (int step = 0; step < 60; step += stepsPerFrame) Engine::RunFrame(stepsPerFrame * 0.020001);
        speeds.push_back(Get<RigidBody>("Exposed").Velocity().x);
        EXPECT_EQ(Get<RigidBody>("Sheltered").Velocity(), Vec3(0));
        Scenes::Unload(name);
        for (int frame = 0; frame < 3; ++frame) Engine::RunFrame(0);
    }
    // Three in eight of about 47 particles arrive, each with an impulse of 1.
    EXPECT_NEAR(speeds[0], 1.7, 0.7);
    // Exact equality holds only if both rounds draw the same particles and collide them per step,
    // not per frame.
    EXPECT_EQ(speeds[0], speeds[1]);
}

}  // namespace
}  // namespace gobble
