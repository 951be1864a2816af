#pragma once

// Development aids some scenes carry: a sprite-sheet text display, a conversion check written to the log and a
// screenshot key.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"
#include "engine/render/TextMesh.h"

#include <string>

// Shows one sprite of a sprite sheet per second in its text, from From up to to.
class TmpTest : public engine::MonoBehaviour {
public:
    engine::Ref<engine::TextMesh> Tmp;
    int From = 0;
    int to = 0;
    static void Reflect(engine::Reflector<TmpTest>& r);
    engine::Sequence Next();

protected:
    void Start() override;
};

// Converts a batch of values and logs the pairs.
class Test : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<Test>& r);

protected:
    void Start() override;
    void Update() override {}
};

// The space key saves a picture of the screen to the data folder (where frames are shown).
class NewBehaviourScript : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<NewBehaviourScript>& r);
    // "Capture" + the local date and time + ".png", with no character that could make it a path.
    static std::string CaptureName();

protected:
    void Update() override;
};
