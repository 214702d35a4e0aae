#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <theora/theoradec.h>

#include "engine/render/Image.h"

namespace gobble::detail {

/// The Theora stream of an Ogg file, kept compressed. Throws when there is none or it is damaged.
class TheoraStream {
public:
    explicit TheoraStream(std::string_view oggBytes);

    int Width() const { return static_cast<int>(_headers.info.pic_width); }
    int Height() const { return static_cast<int>(_headers.info.pic_height); }
    int FrameCount() const { return static_cast<int>(_frames.size()); }
    double FrameRate() const;

private:
    friend class TheoraReader;
    using Packet = std::vector<unsigned char>;

    /// What a decoder must know before the first frame.
    struct Headers {
        Headers();
        Headers(const Headers&) = delete;
        Headers& operator=(const Headers&) = delete;
        ~Headers();

        th_info info;
        th_comment comment;
        th_setup_info* setup = nullptr;
    };

    Headers _headers;
    std::vector<Packet> _frames;
};

/// Turns the frames of a stream into pictures; fastest when they are asked for in order.
class TheoraReader {
public:
    explicit TheoraReader(std::shared_ptr<const TheoraStream> stream);

    Image Read(int frame);

private:
    void DecodeUpTo(int frame);

    std::shared_ptr<const TheoraStream> _stream;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> _decoder;
    int _nextFrame = 0;
};

}  // namespace gobble::detail
