#include "engine/media/AudioOutput.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"

namespace gobble {

/// An open device. Buffers share it, so that it closes after the last of them whatever the order of statics.
class detail::AudioContext {
public:
    AudioContext(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
    }
    AudioContext(const AudioContext&) = delete;
    AudioContext& operator=(const AudioContext&) = delete;

    ~AudioContext() {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALCdevice* Device() const { return _device; }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

namespace {

// With headphones the library would otherwise colour every sound as if it came from a point in the room.
constexpr ALCint kDeviceAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};

// clang-format off
constexpr ALCint kCaptureAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, AudioOutput::kCaptureRate,
    0};
// clang-format on

std::shared_ptr<detail::AudioContext> openContext;

void Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        openContext = std::make_shared<detail::AudioContext>(device, context);
    } else {
        alcCloseDevice(device);
    }
}

}  // namespace

void AudioOutput::OpenDevice() {
    if (!IsOpen()) Open(alcOpenDevice(nullptr), kDeviceAttributes);
    if (!IsOpen()) Log::Warning("No sound device was found; the game will be silent");
}

void AudioOutput::OpenCapture() {
    if (IsOpen()) throw InvalidOperationError("The sound output is already open");
    Open(alcLoopbackOpenDeviceSOFT(nullptr), kCaptureAttributes);
}

std::vector<float> AudioOutput::Capture(float seconds) {
    if (!IsOpen()) throw InvalidOperationError("Sound is not being captured");
    std::vector<float> samples(std::lround(seconds * kCaptureRate));
    alcRenderSamplesSOFT(openContext->Device(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

bool AudioOutput::IsOpen() {
    return openContext != nullptr;
}

namespace detail {

SoundBuffer::SoundBuffer(const Samples& samples) : _context(openContext) {
    const ALenum format = samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    const auto bytes = static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t));
    alGenBuffers(1, &_name);
    alBufferData(_name, format, samples.values.data(), bytes, samples.rate);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &_name);
}

Voice::Voice(std::shared_ptr<const SoundBuffer> buffer) : _buffer(std::move(buffer)) {
    alGenSources(1, &_name);
    alSourcei(_name, AL_BUFFER, static_cast<ALint>(_buffer->_name));
}

Voice::~Voice() {
    alDeleteSources(1, &_name);
}

void Voice::Configure(float gain, float pitch, bool isLooping) {
    alSourcef(_name, AL_GAIN, gain);
    alSourcef(_name, AL_PITCH, pitch);
    alSourcei(_name, AL_LOOPING, isLooping);
}

void Voice::PlayFrom(float seconds) {
    alSourceRewind(_name);
    alSourcef(_name, AL_SEC_OFFSET, seconds);
    alSourcePlay(_name);
}

void Voice::Stop() {
    alSourceStop(_name);
}

}  // namespace detail

}  // namespace gobble
