#pragma once

#include <optional>

#include "engine/media/TheoraReader.h"
#include "engine/render/Texture.h"

namespace gobble {

/// A moment of a film. Only the frames that are drawn get decoded.
class VideoTexture final : public Texture {
public:
    explicit VideoTexture(std::shared_ptr<const detail::TheoraStream> stream);

    void Seek(double seconds);

    unsigned Prepare() override;

private:
    std::shared_ptr<const detail::TheoraStream> _stream;
    detail::TheoraReader _reader;
    int _frame = 0;
    std::optional<int> _preparedFrame;
};

}  // namespace gobble
