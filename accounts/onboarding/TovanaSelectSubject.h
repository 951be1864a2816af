#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

// A selection mark of the subject screen: its button flips the mark's own object.
class TovanaSelectSubject : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<TovanaSelectSubject>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("OnSubjectClick", &TovanaSelectSubject::OnSubjectClick);
    }
    void OnSubjectClick() { GetGameObject()->SetActive(!GetGameObject()->IsActiveSelf()); }

protected:
    void Start() override {}
    void Update() override {}
};
