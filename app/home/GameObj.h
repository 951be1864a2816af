#pragma once

// One configured entry of the games content; only the number of entries matters.
struct GameObj {
    template <class R>
    static void Reflect(R&) {}
};
