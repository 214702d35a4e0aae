#pragma once

#include "engine/scene/Component.h"

namespace gobble::game {

class IRiseable;
class SoftBody;

/// Keeps a face on its body.
class IContentTransformer {
public:
    virtual ~IContentTransformer() = default;
    virtual void UpdateContent() = 0;
};

/// Holds the face at the ring's centre, turning and squashing with it.
class ContentTransformer final : public Component, public IContentTransformer {
public:
    void Initialize();
    void UpdateContent() override;

private:
    Ref<SoftBody> _softBody;
    Ref<Transform> _content;
    float _contentZPosition = 0;
    Ref<IRiseable> _rise;

    SCENE_FIELDS(ContentTransformer)
};

}  // namespace gobble::game
