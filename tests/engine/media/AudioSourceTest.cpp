/*
 * Checks how sounds play, by ear and by state. A test loads a scene with a humming source, changes
 * the source, its mixer or the engine, then moves the engine and the captured output on by the
 * same time and measures the samples. OpenCapture comes before the scene is loaded in tests that
 * listen; without it a source still keeps time. Expected moments follow from the clip's length of
 * one second.
 */
#include <cmath>
#include <numeric>

#include "engine/media/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Sound = std::vector<float>;

// LaserHum is a steady tone that lasts one second.
constexpr const char* kHumScene = "Hum: {AudioSource: {clip: sounds/LaserHum.ogg, mixer: sounds/SoundMixer.yaml}}";

// The root mean square of the samples. The sum starts from 0.0 so that it is kept as a double, and
// the sound must not be empty, since the sum is divided by its size.
double Loudness(const Sound& sound) {
    return std::sqrt(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) / sound.size());
}

/// Rises through the upper part of the wave, which happens once in each of its periods.
int CountCycles(const Sound& sound) {
    // A rise counts only after the wave has been below the negative threshold, so ripples around
    // zero or around the upper threshold are not counted twice. Silence gives a threshold of zero,
    // which no sample passes, and thus no cycles.
    int cycles = 0;
    bool wasLow = false;
    const auto threshold = static_cast<float>(Loudness(sound) / 2);
    for (const float sample : sound) {
        if (sample < -threshold) wasLow = true;
        if (sample > threshold && std::exchange(wasLow, false)) ++cycles;
    }
    return cycles;
}

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& LoadHum() {
        LoadScene(kHumScene);
        return Get<AudioSource>("Hum");
    }

    /// Moves the engine and the output on together.
    static Sound Listen(float seconds) {
        // The engine runs the whole stretch before the output renders it, so a clip that ends
        // within the stretch has already ended for the engine when the samples are taken.
        RunSeconds(seconds);
        return AudioOutput::Capture(seconds);
    }

    /// The output takes a moment to follow a change.
    static double SettledLoudness() {
        // The first 0.1 s is thrown away, so each call moves the game on by 0.6 s in all. The
        // timings in the tests count on that.
        Listen(0.1f);
        return Loudness(Listen(0.5f));
    }
};

TEST_F(AudioSourceTest, WithoutAnOutputPlaysForTheLengthOfItsClipInRealTime) {
    AudioSource& hum = LoadHum();
    // Game time stands still from here on, so whatever progress the source makes comes from real
    // time.
    Time::SetScale(0);
    EXPECT_FALSE(hum.IsPlaying());

    hum.Play();
    RunSeconds(0.9);
    hum.Play();
    RunSeconds(0.9);
    EXPECT_TRUE(hum.IsPlaying()) << "playing again starts again";
    RunSeconds(0.2);
    EXPECT_FALSE(hum.IsPlaying());

    hum.Play();
    RunSeconds(0.5);
    // Half of the clip is left, and at a quarter of the speed it lasts 2 s: still playing after
    // 1.9 s, over after 2.1 s.
    hum.SetPitch(0.25f);
    RunSeconds(1.9);
    EXPECT_TRUE(hum.IsPlaying());
    RunSeconds(0.2);
    hum.SetLooping(true);
    EXPECT_FALSE(hum.IsPlaying()) << "looping does not revive what has ended";

    hum.Play();
    RunSeconds(10);
    EXPECT_TRUE(hum.IsPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndStopForgetsIt) {
    AudioOutput::OpenCapture();
    AudioSource& hum = LoadHum();
    hum.Play();
    Listen(0.7f);
    hum.Pause();
    EXPECT_FALSE(hum.IsPlaying());
    EXPECT_EQ(SettledLoudness(), 0);

    hum.Play();
    EXPECT_GT(Loudness(Listen(0.25f)), 0.01);
    EXPECT_TRUE(hum.IsPlaying());
    // 0.95 s have been played, so the last 0.05 s falls into the part that SettledLoudness throws
    // away.
    EXPECT_EQ(SettledLoudness(), 0);
    EXPECT_FALSE(hum.IsPlaying());

    hum.Play();
    Listen(0.7f);
    hum.Pause();
    hum.Stop();
    hum.Play();
    EXPECT_GT(SettledLoudness(), 0.01);
    // From the old place at 0.7 s the clip would have run out within the 0.6 s just spent; from
    // the start it has 0.4 s left.
    EXPECT_TRUE(hum.IsPlaying());
}

TEST_F(AudioSourceTest, PitchScalesTheFrequency) {
    AudioOutput::OpenCapture();
    AudioSource& hum = LoadHum();
    // At double pitch the clip lasts half a second, so without looping the one-second count would
    // come up short.
    hum.SetLooping(true);
    hum.Play();
    for (const float pitch : {1.0f, 2.0f, 0.3f}) {
        hum.SetPitch(pitch);
        EXPECT_NEAR(CountCycles(Listen(1)), 131 * pitch, 2) << pitch;
    }
}

TEST_F(AudioSourceTest, VolumeAndMixerScaleASoundThatIsPlaying) {
    AudioOutput::OpenCapture();
    AudioSource& hum = LoadHum();
    const auto mixer = LoadAsset<AudioMixer>("sounds/SoundMixer.yaml");
    hum.SetLooping(true);
    hum.Play();
    const double full = SettledLoudness();

    hum.SetVolume(0.5f);
    EXPECT_NEAR(SettledLoudness() / full, 0.5, 0.02);
    mixer->SetVolume(-20);
    // The mixer counts in decibels: -20 is a tenth of the amplitude, and with the source at one
    // half that makes 0.05. At -80 the output has to be exactly zero, not merely faint.
    EXPECT_NEAR(SettledLoudness() / full, 0.05, 0.002);
    mixer->SetVolume(-80);
    EXPECT_EQ(SettledLoudness(), 0);
    EXPECT_TRUE(hum.IsPlaying());

    mixer->SetVolume(0);
    LoadAsset<AudioMixer>("sounds/MusicMixer.yaml")->SetVolume(-80);
    EXPECT_NEAR(SettledLoudness() / full, 0.5, 0.02);
}

TEST_F(AudioSourceTest, WaitsOutASuspensionAndEndsWithItsObject) {
    AudioOutput::OpenCapture();
    AudioSource& hum = LoadHum();
    hum.Play();
    Engine::SetSuspended(true);
    // The suspension is longer than the clip, so the sound survives it only if its place is held.
    EXPECT_EQ(Loudness(Listen(2)), 0);
    Engine::SetSuspended(false);
    EXPECT_GT(SettledLoudness(), 0.01);
    EXPECT_TRUE(hum.IsPlaying());

    hum.GetObject().SetActive(false);
    hum.Play();
    EXPECT_FALSE(hum.IsPlaying());
    EXPECT_EQ(SettledLoudness(), 0);
}

TEST_F(AudioSourceTest, AMissingOrDamagedClipIsReportedOnceAndStaysSilent) {
    WriteAsset("sounds/Cut.ogg", Assets::Read("sounds/Wow.ogg").substr(0, 2000));
    LoadScene(R"(
Cut: {AudioSource: {clip: sounds/Cut.ogg, loop: true}}
CutAgain: {AudioSource: {clip: sounds/Cut.ogg}}
Missing: {AudioSource: {clip: sounds/Missing.ogg}}
)");
    for (const auto& source : Scenes::FindAll<AudioSource>()) {
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
    }
    // Two sources share the damaged clip, yet it is named once.
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("sounds/Cut.ogg"), HasSubstr("sounds/Missing.ogg")));
}

TEST_F(AudioSourceTest, EverySoundOfTheGameIsHeardSoftlyAndObeysItsSwitch) {
    AudioOutput::OpenCapture();
    LoadScene("{Sounds: {template: templates/audio/Sounds.yaml}, Music: {template: templates/audio/Music.yaml}}");
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());

    for (const auto& [group, mixerName] : {std::pair{"Sounds", "SoundMixer"}, {"Music", "MusicMixer"}}) {
        const auto sources = Object(group).GetComponentsInChildren<AudioSource>();
        // An empty group would let the loops below pass without checking anything.
        ASSERT_THAT(sources, testing::Not(IsEmpty()));
        for (const auto& source : sources) {
            source->Play();
            EXPECT_THAT(Loudness(Listen(0.3f)), testing::AllOf(testing::Gt(0.005), testing::Lt(0.15)))
                << source->ObjectName();
            source->Stop();
        }
        LoadAsset<AudioMixer>(fmt::format("sounds/{}.yaml", mixerName))->SetVolume(-80);
        // With the mixer shut, all sources of the group play together, so one that bypasses this
        // mixer would be heard.
        for (const auto& source : sources) source->Play();
        EXPECT_EQ(SettledLoudness(), 0) << group;
    }
}

}  // namespace
}  // namespace gobble
