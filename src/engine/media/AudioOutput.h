#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace gobble {

/// Where sound goes. Until one of the two ways is opened, the game is silent and decodes nothing.
class AudioOutput {
public:
    static constexpr int kCaptureRate = 44100;

    AudioOutput() = delete;

    /// Plays through the default sound device, when the machine has one.
    static void OpenDevice();

    /// Mixes into memory instead, and only as far as Capture asks.
    static void OpenCapture();

    /// The next stretch of the mix, as mono samples from -1 to 1.
    static std::vector<float> Capture(float seconds);

    static bool IsOpen();
};

namespace detail {

class AudioContext;

/// Decoded sound; the channels are interleaved.
struct Samples {
    int channels = 1;
    int rate = 0;
    std::vector<std::int16_t> values;
};

/// Samples that have been handed to the open output.
class SoundBuffer {
public:
    explicit SoundBuffer(const Samples& samples);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

private:
    friend class Voice;

    std::shared_ptr<AudioContext> _context;
    unsigned _name = 0;
};

/// One line of the open output's mix, which sounds one buffer.
class Voice {
public:
    explicit Voice(std::shared_ptr<const SoundBuffer> buffer);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Configure(float gain, float pitch, bool isLooping);
    void PlayFrom(float seconds);
    void Stop();

private:
    std::shared_ptr<const SoundBuffer> _buffer;
    unsigned _name = 0;
};

}  // namespace detail

}  // namespace gobble
