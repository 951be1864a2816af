#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

#include <string>

// A debugging aid: on its first frame it posts JSON once to the test backend's question address and logs the
// answer ("Received: " and the text) or the network error ("Error While Sending: " and the error). Nothing
// reads the answer; an HTTP refusal is an answer too. Sends no credentials.
class POSTData : public engine::MonoBehaviour {
public:
    std::string JSON;  // the request body, set in the scene

    static void Reflect(engine::Reflector<POSTData>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("JSON", &POSTData::JSON);
    }

    // The question address of the test backend, with the language and version the aid asks for.
    static std::string Address();

protected:
    void Start() override;

private:
    engine::Sequence Post();
};
