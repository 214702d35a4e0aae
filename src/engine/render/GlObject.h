#pragma once

namespace gobble::detail {

/// Owns one object of the graphics driver. It is made on first use, so that holding one needs no context.
class GlObject {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : _kind(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    unsigned Name();
    bool Exists() const { return _name != 0; }

private:
    Kind _kind;
    unsigned _name = 0;
};

}  // namespace gobble::detail
