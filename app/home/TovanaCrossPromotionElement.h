#pragma once
#include "engine/core/MonoBehaviour.h"

#include <string>

// One entry of the cross-promotion games panel: the promoted app's id and store link.
class TovanaCrossPromotionElement : public engine::MonoBehaviour {
public:
    std::string Id;
    std::string Link;

    static void Reflect(engine::Reflector<TovanaCrossPromotionElement>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("Id", &TovanaCrossPromotionElement::Id);
        r.Field("Link", &TovanaCrossPromotionElement::Link);
    }
};
