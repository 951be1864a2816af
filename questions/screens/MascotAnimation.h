#pragma once

#include <string>

// The home-screen mascot's animations; each name (spelling and case included) is part of a state name.
enum class MascotAnimation {
    Idle = 0,
    Critical_Thinking = 1,
    Dance = 2,
    disappointment = 3,
    Error = 4,
    Explaining = 5,
    Explaining_eyes_open = 6,
    Finding_the_solution = 7,
    Giggle = 8,
    Group_pose = 9,
    Idle_Looking_Left_Right = 10,
    Idle_ToeTapping = 11,
    Information = 12,
    interactively_talk_laugh = 13,
    Laugh = 14,
    learning_time = 15,
    Lever_Pull = 16,
    Lever_Push = 17,
    Media_Literacy = 18,
    meditation_breathing = 19,
    Pointing_Left = 20,
    Pointing_down_Anim = 21,
    Pointing_Right = 22,
    Pointing_Up = 23,
    rocket_fire = 24,
    run = 25,
    run_flip = 26,
    Startled = 27,
    Thinking = 28,
    try_again = 29,
    Walk = 30,
    walk_box = 31,
    well_done = 32,
    well_done2 = 33,
};

// The value's name ("Pointing_down_Anim"); the number for others.
std::string MascotAnimationName(MascotAnimation animation);
