#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"

namespace gobble {

class Mesh;

struct View;

/// A shader and the values it reads, by name. One loaded from a file is shared: copy it to change a single object.
/// What is not set reads as zero, but a texture as white and its tiling as once.
class Material {
public:
    Asset<Shader> shader;
    Color color = kWhite;  // "_Color"
    std::map<std::string, Color> colors;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, float> numbers;
    std::map<std::string, Asset<Texture>> textures;
    std::map<std::string, Vec2> textureScales;  // repeats; with the offset, the shader's "<name>Tiling"
    std::map<std::string, Vec2> textureOffsets;

    int PassCount() const;
    bool IsSolid() const;

    /// Brings the textures that its passes read up to date, among them render textures with drawing still to do.
    void PrepareTextures() const;

    /// Draws at once into the target in use. For the painter and render textures.
    void Draw(const Mesh& mesh, int pass, const View& view, const Mat4& localToWorld) const;

private:
    Vec4 VectorNamed(const std::string& name) const;
    Texture& TextureNamed(const std::string& name) const;

    RECORD_FIELDS(Material, shader, color, colors, vectors, numbers, textures, textureScales, textureOffsets)
};

}  // namespace gobble
