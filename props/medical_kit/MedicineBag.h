#pragma once

#include "world/characters/SnapperHolder.h"

// A bag with no lid: it always takes the tools made for it, any number of them.
class MedicineBag : public SnapperHolder {
public:
    static void Reflect(engine::Reflector<MedicineBag>& r) { r.Base<SnapperHolder>(); }

    // A pressed bag tool that is not in the bag yet is offered the snap; kit-only tools are refused.
    void OnOverlapEnter(engine::Collider2D* c) override;
    // As the kit's glide, with the bag itself as the new parent.
    void MoveToHolder(engine::GameObject* g, engine::Vector3 offset, bool fast) override;
};
