#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/GlObject.h"
#include "engine/scene/Assets.h"

namespace gobble {

/// A GLSL file with one or more passes, each compiled when first drawn. docs/components/render.md gives the format.
class Shader {
public:
    /// A value that a pass reads from its material.
    struct Property {
        enum class Kind { Number, Vector, Texture };

        std::string name;
        Kind kind = Kind::Number;
        int location = -1;
    };

    /// Where a pass reads what the engine gives every draw; -1 for what it does not use.
    struct Placement {
        int localToWorld = -1;
        int worldToClip = -1;
        int cameraPosition = -1;
        int targetSize = -1;
        int time = -1;
    };

    struct Pass {
        Blend blend = Blend::Opaque;
        bool isTwoSided = false;
        bool isOnTop = false;
        detail::GlObject program{detail::GlObject::Kind::Program};
        std::vector<Property> properties;
        Placement placement;  // looked up once, for a lookup by name costs more than the draw's other calls
    };

    static Asset<Shader> Load(const AssetFile& file);
    /// Has no passes.
    static Asset<Shader> StandIn() { return std::make_shared<Shader>(); }

    int PassCount() const { return static_cast<int>(_passes.size()); }
    bool IsSolid() const { return !_passes.empty() && gobble::IsSolid(_passes.front().blend); }

    /// The pass, ready to use. Null when there is none, or when the file does not compile, which is logged once.
    Pass* Compiled(int index);

private:
    std::string _name;
    std::string _source;
    std::deque<Pass> _passes;
    bool _isBroken = false;
};

}  // namespace gobble
