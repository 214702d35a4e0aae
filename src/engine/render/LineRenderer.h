#pragma once

#include <vector>

#include "engine/render/MaterialRenderer.h"
#include "engine/render/Mesh.h"

namespace gobble {

/// A ribbon through a row of points, in planes of constant z. Its texture runs from u = 0 at the first point to u = 1
/// at the last, and from v = 0 on its right to v = 1 on its left; the colours reach the shader as vertex colours.
class LineRenderer final : public MaterialRenderer {
public:
    std::vector<Vec3> points;
    bool isInWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    bool hasRoundEnds = false;

private:
    void Draw(Painter& painter) override;
    void BuildRibbon();

    Mesh _ribbon;

    SCENE_FIELDS(LineRenderer, points, isInWorldSpace, startWidth, endWidth, startColor, endColor, hasRoundEnds)
};

}  // namespace gobble
