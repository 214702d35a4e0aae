/*
 * Unpacks a Theora video from an Ogg file held in memory and decodes single frames from it by
 * number. TheoraStream parses the headers and keeps every frame still compressed. A TheoraReader
 * shares that stream but has its own decoder, whose place it remembers in `_nextFrame`. Read first
 * brings the decoder to the wanted frame and then converts its planes to RGBA.
 */
#include "engine/media/TheoraReader.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace gobble::detail {

namespace {

using Packet = std::vector<unsigned char>;

constexpr std::string_view kTheoraSignature = "\x80theora";
constexpr std::size_t kHeaderPackets = 3;

bool StartsTheora(const ogg_page& page) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with(kTheoraSignature);
}

/// The packets of the first Theora stream; none unless it is whole from its first page to its last.
std::vector<Packet> ExtractPackets(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // Clears the library's buffers on every way out, though the struct itself lives on the stack.
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> syncOwner(&sync, ogg_sync_clear);
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, std::ssize(bytes)));
    ogg_sync_wrote(&sync, std::ssize(bytes));

    ogg_page page;
    do {
        // Gives up both when the bytes run out (0) and when some had to be skipped to find a page
        // (-1).
        if (ogg_sync_pageout(&sync, &page) != 1) return {};
    } while (!StartsTheora(page));

    ogg_stream_state stream;
    ogg_stream_init(&stream, ogg_page_serialno(&page));
    const std::unique_ptr<ogg_stream_state, decltype(&ogg_stream_clear)> streamOwner(&stream, ogg_stream_clear);

    std::vector<Packet> packets;
    do {
        ogg_stream_pagein(&stream, &page);  // refuses the pages of other streams
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) == 1) {
            // Copied, because the packet points into the stream's storage, which the next page may
            // overwrite.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
        // Asked only after the page's packets are taken, or those of the last page would be lost.
        if (ogg_stream_eos(&stream)) return packets;
    } while (ogg_sync_pageout(&sync, &page) == 1);
    return {};
}

// Borrows the bytes, which must outlive the result. The cast is needed only because the library's
// field is not const.
ogg_packet View(const Packet& bytes) {
    ogg_packet packet{};
    packet.packet = const_cast<unsigned char*>(bytes.data());
    packet.bytes = std::ssize(bytes);
    return packet;
}

bool IsKeyFrame(const Packet& bytes) {
    ogg_packet packet = View(bytes);
    return th_packet_iskeyframe(&packet) == 1;
}

std::uint8_t ToByte(int fixedPoint) {
    // Adding 128, half of 256, rounds to the nearest; clamping catches colours outside the RGB
    // range.
    return static_cast<std::uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255));
}

/// BT.601 with studio range, in 256ths.
Pixel ToPixel(int luma, int blue, int red) {
    // Luma 16 gives 0 and 235 gives 65262, which ToByte turns into 255.
    const int y = 298 * (luma - 16);
    const int cb = blue - 128;
    const int cr = red - 128;
    return {ToByte(y + 409 * cr), ToByte(y - 100 * cb - 208 * cr), ToByte(y + 516 * cb), 255};
}

/// Frames are padded to whole blocks; only the picture within them is kept.
Image ToImage(const th_ycbcr_buffer& planes, const th_info& info) {
    const auto& [luma, blue, red] = planes;
    // 1 where the colour planes have half the resolution, so that columns 4 and 5 both read colour
    // column 2; 0 at full resolution.
    const int shiftX = blue.width < luma.width;
    const int shiftY = blue.height < luma.height;
    const int left = static_cast<int>(info.pic_x);
    const int top = static_cast<int>(info.pic_y);

    Image image(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    auto pixel = image.pixels.begin();
    for (int y = top; y < top + image.height; ++y) {
        // `y` and `x` count from the padded frame's corner, not the picture's, which keeps luma
        // and colour aligned when the picture starts at an odd offset.
        const unsigned char* lumaRow = luma.data + y * luma.stride;
        const unsigned char* blueRow = blue.data + (y >> shiftY) * blue.stride;
        const unsigned char* redRow = red.data + (y >> shiftY) * red.stride;
        for (int x = left; x < left + image.width; ++x) {
            *pixel++ = ToPixel(lumaRow[x], blueRow[x >> shiftX], redRow[x >> shiftX]);
        }
    }
    return image;
}

}  // namespace

TheoraStream::Headers::Headers() {
    th_info_init(&info);
    th_comment_init(&comment);
}

TheoraStream::Headers::~Headers() {
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
}

TheoraStream::TheoraStream(std::string_view oggBytes) : _frames(ExtractPackets(oggBytes)) {
    // Three headers alone are not enough; at least one frame must follow.
    if (_frames.size() <= kHeaderPackets) throw DataError("it holds no whole Theora video");
    for (std::size_t index = 0; index < kHeaderPackets; ++index) {
        ogg_packet packet = View(_frames[index]);
        // The library accepts the first header only with this flag, which View leaves at 0.
        packet.b_o_s = index == 0;
        if (th_decode_headerin(&_headers.info, &_headers.comment, &_headers.setup, &packet) <= 0) {
            throw DataError("its video headers are damaged");
        }
    }
    // From here on a frame's number is its index in `_frames`.
    _frames.erase(_frames.begin(), _frames.begin() + kHeaderPackets);
}

double TheoraStream::FrameRate() const {
    // Converted before dividing to keep the fraction: 30000 / 1001 is about 29.97.
    return static_cast<double>(_headers.info.fps_numerator) / _headers.info.fps_denominator;
}

// The decoder is built from `_stream`, not from the moved parameter, so `_stream` must be declared
// before `_decoder`.
TheoraReader::TheoraReader(std::shared_ptr<const TheoraStream> stream)
    : _stream(std::move(stream)),
      _decoder(th_decode_alloc(&_stream->_headers.info, _stream->_headers.setup), th_decode_free) {}

// `frame` must be a valid index into the stream's frames; it is not checked.
Image TheoraReader::Read(int frame) {
    DecodeUpTo(frame);
    th_ycbcr_buffer planes;
    // One opaque black pixel stands for a frame when the decoder has no picture to give.
    if (th_decode_ycbcr_out(_decoder.get(), planes) != 0) return Image(1, 1, {0, 0, 0, 255});
    return ToImage(planes, _stream->_headers.info);
}

// With key frames at 0 and 64 and `_nextFrame` at 11, frame 20 decodes 11 to 20, frame 70 decodes
// 64 to 70, and frame 5 goes back to 0. Asking for frame 10 again also starts from 0, as the
// search only moves backwards.
void TheoraReader::DecodeUpTo(int frame) {
    // A frame needs all that came since the last key frame; go on from the decoder's place when that is nearer.
    int first = frame;
    while (first > 0 && first != _nextFrame && !IsKeyFrame(_stream->_frames[first])) --first;
    for (int index = first; index <= frame; ++index) {
        const ogg_packet packet = View(_stream->_frames[index]);
        th_decode_packetin(_decoder.get(), &packet, nullptr);
    }
    _nextFrame = frame + 1;
}

}  // namespace gobble::detail
