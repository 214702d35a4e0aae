#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gobble {

/// A renderer whose look is a material, shared with other objects until this one changes it.
class MaterialRenderer : public Renderer {
public:
    const Asset<Material>& SharedMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }

    /// The material to change: it is first copied if anything else holds it. Do not keep the reference.
    Material& OwnMaterial();

    bool IsSolid() const override { return _material && _material->IsSolid(); }
    void PrepareTextures() override {
        if (_material) _material->PrepareTextures();
    }
    Color GetColor() const override { return _material ? _material->color : Renderer::GetColor(); }
    void SetColor(const Color& color) override { OwnMaterial().color = color; }

private:
    Asset<Material> _material;

    SCENE_FIELDS(MaterialRenderer, _material)
};

}  // namespace gobble
