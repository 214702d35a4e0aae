#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/media/AudioOutput.h"
#include "support/TemporaryFolder.h"

namespace gobble {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A machine without a sound card, whatever this one has: the only way out tried is ALSA's, and it has no devices.
TEST(AudioOutputTest, WithoutASoundCardTheGameAloneSpeaksAndTheLibrariesOnlyToTheDebugLog) {
    const TemporaryFolder folder;
    const std::filesystem::path noDevices = folder.Path() / "asound.conf";
    std::ofstream(noDevices).put('\n');
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", noDevices.c_str(), 1);
    std::vector<std::string> debugLines;
    const int listener = Log::AddListener([&debugLines](const LogEntry& entry) {
        if (entry.type == LogType::Debug) debugLines.push_back(entry.message);
    });

    testing::internal::CaptureStderr();
    AudioOutput::OpenDevice();
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::RemoveListener(listener);

    EXPECT_FALSE(AudioOutput::IsOpen());
    EXPECT_EQ(printed, "Warning: No sound device was found; the game will be silent\n");
    EXPECT_THAT(debugLines, Contains(HasSubstr("Unknown PCM default")));  // ALSA's
    EXPECT_THAT(debugLines, Contains(HasSubstr("(EE)")));                 // OpenAL's errors are marked so
}

}  // namespace
}  // namespace gobble
