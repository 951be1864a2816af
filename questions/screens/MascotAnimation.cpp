/*
 * Turns an animation value into its name through a table indexed by the enum's number.
 */
#include "questions/screens/MascotAnimation.h"

#include <iterator>

std::string MascotAnimationName(MascotAnimation animation) {
    static const char* const names[] = {
        "Idle",          "Critical_Thinking",       "Dance",           "disappointment",
        "Error",         "Explaining",              "Explaining_eyes_open", "Finding_the_solution",
        "Giggle",        "Group_pose",              "Idle_Looking_Left_Right", "Idle_ToeTapping",
        "Information",   "interactively_talk_laugh", "Laugh",          "learning_time",
        "Lever_Pull",    "Lever_Push",              "Media_Literacy",  "meditation_breathing",
        "Pointing_Left", "Pointing_down_Anim",      "Pointing_Right",  "Pointing_Up",
        "rocket_fire",   "run",                     "run_flip",        "Startled",
        "Thinking",      "try_again",               "Walk",            "walk_box",
        "well_done",     "well_done2"};
    // Entries must stay in enum order: 21 gives "Pointing_down_Anim". The bounds check covers
    // values cast from other integers, so 34, one past the last entry, gives "34" instead of
    // reading beyond the table.
    const int i = int(animation);
    return i >= 0 && i < int(std::size(names)) ? names[i] : std::to_string(i);
}
