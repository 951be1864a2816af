#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

// A selection mark of the interest screen: its button flips the mark's own object.
class TovanaSelectInterest : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<TovanaSelectInterest>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Method("OnInterestClick", &TovanaSelectInterest::OnInterestClick);
    }
    void OnInterestClick() { GetGameObject()->SetActive(!GetGameObject()->IsActiveSelf()); }
};
