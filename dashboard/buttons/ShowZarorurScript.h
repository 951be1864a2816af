#pragma once
#include "engine/core/MonoBehaviour.h"

// The game menu's parent button: brings up the platform home screen (the way to the dashboard) and ends a
// maths question session that is still running.
class ShowZarorurScript : public engine::MonoBehaviour {
public:
    static void Reflect(engine::Reflector<ShowZarorurScript>& r);

    void DisplayZarorurScreen();
    void DisplayZarorurScreenPanel();
};
