#include "engine/media/AudioOutput.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <alsa/error.h>
#include <sys/mman.h>
#include <unistd.h>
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

// The sound libraries tell of a missing sound card in many lines of their own on standard error. Their words go to
// the log's debug level instead, so that the player reads only ours.

void OnAlsaMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::array<char, 1024> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    const std::string cause = error != 0 ? std::string(": ") + snd_strerror(error) : "";
    Log::Debug("ALSA {}:{} ({}) {}{}", file, line, function, text.data(), cause);
}

/// The file in memory that OpenAL writes its messages to, and how much of it the log has had.
struct OpenAlMessages {
    int file = -1;
    off_t forwarded = 0;
};

/// Before the first call into OpenAL, which reads its environment only then. A log file that the environment
/// already names is left as it is.
OpenAlMessages& RouteLibraryMessages() {
    static OpenAlMessages messages = [] {
        snd_lib_error_set_handler(&OnAlsaMessage);
        const OpenAlMessages opened{memfd_create("openal-log", MFD_CLOEXEC)};
        if (opened.file >= 0) setenv("ALSOFT_LOGFILE", fmt::format("/proc/self/fd/{}", opened.file).c_str(), 0);
        return opened;
    }();
    return messages;
}

void ForwardOpenAlMessages() {
    OpenAlMessages& messages = RouteLibraryMessages();
    std::fflush(nullptr);  // the library buffers its file, and every stream of the process is the only way to it
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count; (count = pread(messages.file, buffer.data(), buffer.size(), messages.forwarded)) > 0;) {
        text.append(buffer.data(), count);
        messages.forwarded += count;
    }
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        if (end > start) Log::Debug("{}", text.substr(start, end - start));
    }
}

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
    RouteLibraryMessages();
    if (!IsOpen()) Open(alcOpenDevice(nullptr), kDeviceAttributes);
    ForwardOpenAlMessages();
    if (!IsOpen()) Log::Warning("No sound device was found; the game will be silent");
}

void AudioOutput::OpenCapture() {
    if (IsOpen()) throw InvalidOperationError("The sound output is already open");
    RouteLibraryMessages();
    Open(alcLoopbackOpenDeviceSOFT(nullptr), kCaptureAttributes);
    ForwardOpenAlMessages();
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
