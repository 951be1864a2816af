#pragma once

#include "world/characters/SnapperHolder.h"

// The document folder: swallows a document dropped on it and takes over how far it was written.
class DocSnapper : public SnapperHolder {
public:
    static constexpr float kSwallowTime = 0.4f;

    float m_matValue = 0;

    static void Reflect(engine::Reflector<DocSnapper>& r);

    void OnSnapped(Snapper* g) override;
    void ResetMaterial();
};
