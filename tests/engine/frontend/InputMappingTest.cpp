// SDL events to the engine's input: the mouse as finger 0 and pointer, touch fingers in free slots 1-9, positions
// through the letterbox, the back key.
#include "engine/frontend/InputMapper.h"
#include "engine/frontend/Letterbox.h"
#include "engine/input/InputState.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;
using engine::frontend::InputMapper;
using engine::frontend::Letterbox;

namespace {

// SDL_Event is a union, so just the member that belongs to `type` is filled in. `which` stays 0,
// an ordinary mouse; the last test of the suite overwrites it to pose as a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, y down, unlike the mouse's
// whole pixels. In a 1170 x 540 window, (0.25, 0.25) is window pixel (292.5, 135), which is (585,
// 810) in the engine.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}

// One frame's worth of input: all events are handled before the frame begins, then `touches` must
// match in number and order.
struct Feed {
    std::vector<SDL_Event> events;
    // Finger id, phase and position of each touch in the next frame.
    std::vector<std::tuple<int, TouchPhase, Vector2>> touches;
};

struct MappingCase {
    const char* name;
    float windowW, windowH;
    std::vector<Feed> frames;
};

// Used by the TEST_P alone. The plain TESTs named InputMapping don't derive from it; the cases
// below run as Frontend/InputMapping, a suite apart.
class InputMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(InputMapping, TouchesSeenByTheEngine) {
    const MappingCase& c = GetParam();
    InputState state;
    InputMapper mapper(state);
    mapper.SetLetterbox(Letterbox::Fit(2340, 1080, c.windowW, c.windowH));
    // Needed beside the letterbox because finger fractions must be turned into window pixels
    // first.
    mapper.SetWindowSize(c.windowW, c.windowH);
    for (size_t f = 0; f < c.frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // Handle() only collects; what the engine sees changes at BeginFrame(). State and mapper
        // live on through the frames of a case, so a finger put down in one frame is still held in
        // the next.
        for (const SDL_Event& e : c.frames[f].events) mapper.Handle(e);
        state.BeginFrame();
        const auto& want = c.frames[f].touches;
        // Stops the test on a wrong count, since the loop below indexes the engine's touches by
        // the expected ones.
        ASSERT_EQ(state.GetTouches().size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            const Touch& t = state.GetTouches()[i];
            EXPECT_EQ(t.fingerId, std::get<0>(want[i]));
            EXPECT_EQ(t.phase, std::get<1>(want[i]));
            EXPECT_NEAR(t.position.x, std::get<2>(want[i]).x, 0.01f);
            EXPECT_NEAR(t.position.y, std::get<2>(want[i]).y, 0.01f);
        }
    }
}

// In the square window the picture is 1170 x 540 with bars of 315 rows. The press at y 10 falls in
// the upper bar and the finger at 0.9999 (row 1169.9) in the lower one, so neither becomes a
// touch; the empty third frame also shows that the press wasn't merely put off. The finger at
// 315/1170 sits exactly on the picture's top edge, y 1080, and still counts. It gets slot 1, so
// the refused finger used up none.
INSTANTIATE_TEST_SUITE_P(
    Frontend, InputMapping,
    ::testing::Values(
        // Window at half size: a window pixel is two screen pixels; y runs up in the engine.
        MappingCase{"MouseIsFingerZero",
                    1170,
                    540,
                    {{{Mouse(SDL_MOUSEBUTTONDOWN, 100, 40)}, {{0, TouchPhase::Began, {200, 1000}}}},
                     {{Mouse(SDL_MOUSEMOTION, 110, 40)}, {{0, TouchPhase::Moved, {220, 1000}}}},
                     {{Mouse(SDL_MOUSEBUTTONUP, 110, 40)}, {{0, TouchPhase::Ended, {220, 1000}}}},
                     {{Mouse(SDL_MOUSEMOTION, 300, 300)}, {}}}},
        MappingCase{"TwoFingersTakeSlotsOneAndTwoAndAFreedSlotIsReused",
                    1170,
                    540,
                    {{{Finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 72, 0.25f, 0.25f)},
                      {{1, TouchPhase::Began, {1170, 540}}, {2, TouchPhase::Began, {585, 810}}}},
                     {{Finger(SDL_FINGERUP, 71, 0.5f, 0.5f)},
                      {{1, TouchPhase::Ended, {1170, 540}}, {2, TouchPhase::Stationary, {585, 810}}}},
                     {{Finger(SDL_FINGERDOWN, 73, 0.75f, 0.5f)},
                      {{2, TouchPhase::Stationary, {585, 810}}, {1, TouchPhase::Began, {1755, 540}}}}}},
        // A square window: the picture fills the width, with bars above and below.
        MappingCase{"LetterboxedWindowMapsThroughTheBars",
                    1170,
                    1170,
                    {{{Mouse(SDL_MOUSEBUTTONDOWN, 585, 585)}, {{0, TouchPhase::Began, {1170, 540}}}},
                     {{Mouse(SDL_MOUSEBUTTONUP, 585, 585), Mouse(SDL_MOUSEBUTTONDOWN, 585, 10)},
                      {{0, TouchPhase::Ended, {1170, 540}}}},
                     {{Finger(SDL_FINGERDOWN, 5, 0.5f, 0.9999f)}, {}},
                     {{Finger(SDL_FINGERDOWN, 6, 0.0f, 315.0f / 1170.0f)}, {{1, TouchPhase::Began, {0, 1080}}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputMapping, EscapeAndTheBackKeyAreTheBackKey) {
    InputState state;
    InputMapper mapper(state);
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        mapper.Handle(Key(SDL_KEYDOWN, k));
        state.BeginFrame();
        EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));
        // Released in a frame of its own, so that the second key code has to produce its own press
        // and release.
        mapper.Handle(Key(SDL_KEYUP, k));
        state.BeginFrame();
        EXPECT_TRUE(state.GetKeyUp(KeyCode::Escape));
    }
}

// While a field has the focus, text and editing keys (repeats too) are typing for it, not the game's keys; the
// back key stays the back key. Without a focused field, text is not taken and Return is a key again.
TEST(InputMapping, TypingGoesToTheFocusedFieldInsteadOfTheGame) {
    engine::testing::TestRuntime rt;
    InputState state;
    InputMapper mapper(state);
    auto text = [](const char* t) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and the copy leaves the last byte alone, so the text always ends
        // in a null.
        std::strncpy(e.text.text, t, sizeof e.text.text - 1);
        return e;
    };
    // Taking the edits empties the list, so each call returns just what came since the previous
    // one.
    auto kinds = [&] {
        std::vector<std::pair<TextEdit::Kind, std::string>> out;
        for (const TextEdit& e : state.TakeTextEdits()) out.emplace_back(e.kind, e.text);
        return out;
    };
    using K = TextEdit::Kind;
    mapper.SetTyping("Canvas/Field", {});
    // The é is two bytes in UTF-8 and has to arrive whole, in one edit.
    EXPECT_TRUE(mapper.Handle(text("h\xC3\xA9")));
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    repeat.key.repeat = 1;
    // Every one of these is consumed, but only five become edits: both Backspace presses, Left,
    // Tab, and Return as Submit. The release adds nothing, Space adds nothing because its
    // character comes as a text event, and Escape goes to the game as the back key.
    for (SDL_Event e : {Key(SDL_KEYDOWN, SDLK_BACKSPACE), repeat, Key(SDL_KEYUP, SDLK_BACKSPACE), Key(SDL_KEYDOWN, SDLK_SPACE),
                        Key(SDL_KEYDOWN, SDLK_LEFT), Key(SDL_KEYDOWN, SDLK_TAB), Key(SDL_KEYDOWN, SDLK_RETURN),
                        Key(SDL_KEYDOWN, SDLK_ESCAPE)})
        EXPECT_TRUE(mapper.Handle(e));
    state.BeginFrame();
    EXPECT_EQ(kinds(), (std::vector<std::pair<K, std::string>>{{K::Text, "h\xC3\xA9"}, {K::Backspace, ""}, {K::Backspace, ""},
                                                               {K::Left, ""}, {K::Tab, ""}, {K::Submit, ""}}));
    EXPECT_TRUE(kinds().empty()) << "handed over once";
    for (KeyCode k : {KeyCode::Backspace, KeyCode::Space, KeyCode::Return}) EXPECT_FALSE(state.GetKeyDown(k));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));

    mapper.SetTyping("", {});
    // False means the event was not taken; the empty list below confirms that no edit was stored
    // either.
    EXPECT_FALSE(mapper.Handle(text("x")));
    EXPECT_TRUE(mapper.Handle(Key(SDL_KEYDOWN, SDLK_RETURN)));
    state.BeginFrame();
    EXPECT_TRUE(kinds().empty());
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Return));
}

TEST(InputMapping, MouseEventsMadeFromTouchesAreNotFedTwice) {
    InputState state;
    InputMapper mapper(state);
    // The window has the picture's own size, so (10, 10) lies inside it and a bar can't be the
    // reason for the refusal.
    mapper.SetLetterbox(Letterbox::Fit(2340, 1080, 2340, 1080));
    SDL_Event e = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL marks the mouse events it makes from touches with this id. The finger event already
    // reports the same touch, so taking both would show one finger in two slots.
    e.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(mapper.Handle(e));
    state.BeginFrame();
    EXPECT_TRUE(state.GetTouches().empty());
}

}  // namespace
