/*
 * Feeds hand-made SDL events to the translator, with no window open, and checks the game input and
 * window commands that come out. Small builders fill in the fields a test needs, and a Feed joins
 * one translator, which remembers what is held and whether the game is paused, to one
 * WindowCommands that gathers the results of every event fed so far. A test starts a new Feed
 * where flags or counts left by earlier events would blur a check. Some tests also pass the
 * gathered events through the engine's InputState, to count presses as the game would see them.
 */
#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/input/Input.h"
#include "backend/window/DeviceInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {
// The default `which` of 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID makes the copy of a
// touch instead.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels: 0.5 across a window 540 wide
// is pixel 270. The touch device is the same for all of them, so two fingers differ by `id` alone.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Modifiers are not a parameter: a test that needs Alt held sets keysym.mod on the returned event.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// `a` and `b` matter for a size change, where SDL carries the new width and height in them.
SDL_Event Window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

struct Feed {
    // This window is half the logical 1080 x 1920 screen, and logical y counts upwards, so window
    // (x, y) becomes (2x, 1920 - 2y): pixel (135, 720) is logical (270, 480).
    DeviceInputTranslator translator{540, 960};
    WindowCommands commands;

    void operator()(const SDL_Event& e) { translator.Translate(e, commands); }

    int Count(InputEvent::Kind kind) const {
        int n = 0;
        for (const InputEvent& e : commands.input) {
            n += e.kind == kind ? 1 : 0;
        }
        return n;
    }
    // The result points into commands.input, so read it before feeding further events.
    const InputEvent* First(InputEvent::Kind kind) const {
        for (const InputEvent& e : commands.input) {
            if (e.kind == kind) {
                return &e;
            }
        }
        return nullptr;
    }
    // The presses the game sees, frame by frame, once the events reach the engine's input.
    int PressesSeen() const {
        // A fresh InputState takes the whole list at once, and the count is of frames that begin
        // with a press. Two presses queued together must therefore show up in two separate frames
        // to count as two. Ten frames is the limit, enough for the short lists here.
        InputState input;
        for (const InputEvent& e : commands.input) {
            input.Push(e);
        }
        int presses = 0;
        for (int frame = 0; frame < 10; ++frame) {
            input.BeginFrame();
            presses += input.pointerDown ? 1 : 0;
        }
        return presses;
    }
};

// SDL reports a tap as the touch and again as a mouse click marked SDL_TOUCH_MOUSEID.
TEST(DeviceInputTest, ATouchIsExactlyOnePress) {
    Feed feed;
    feed(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    // The copy lands on the very point of the touch, 0.5 * 540 = 270 and 0.25 * 960 = 240. Its
    // last event, the button release, comes after the finger has lifted, and must not add a second
    // PointerUp.
    feed(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));
    feed(MouseMotion(275, 250, SDL_TOUCH_MOUSEID));
    feed(Finger(SDL_FINGERMOTION, 0.51f, 0.26f));
    feed(Finger(SDL_FINGERUP, 0.51f, 0.26f));
    feed(MouseButton(SDL_MOUSEBUTTONUP, 275, 250, SDL_TOUCH_MOUSEID));

    EXPECT_EQ(feed.Count(InputEvent::Kind::PointerDown), 1);
    EXPECT_EQ(feed.Count(InputEvent::Kind::PointerUp), 1);
    EXPECT_EQ(feed.PressesSeen(), 1);
    const InputEvent* down = feed.First(InputEvent::Kind::PointerDown);
    ASSERT_NE(down, nullptr);
    EXPECT_NEAR(down->x, 540.0f, 0.01f);
    EXPECT_NEAR(down->y, 1440.0f, 0.01f);  // a quarter down the window is three quarters up
    EXPECT_FALSE(feed.translator.pointerHeld());
}

TEST(DeviceInputTest, MouseDrivesThePointerInLogicalPixels) {
    Feed feed;
    feed(MouseMotion(0, 0));
    feed(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 720));
    feed(MouseMotion(405, 240));
    feed(MouseButton(SDL_MOUSEBUTTONUP, 405, 240));
    feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));  // only the left button plays

    // Four left-mouse events make five inputs, because a release first sends a PointerMove to
    // where it happened and then the PointerUp, which is why the PointerUp sits at index 4. The
    // right button adds nothing.
    ASSERT_EQ(feed.commands.input.size(), 5u);
    const InputEvent& hover = feed.commands.input[0];
    EXPECT_EQ(hover.kind, InputEvent::Kind::PointerMove);
    EXPECT_FLOAT_EQ(hover.y, 1920.0f);
    const InputEvent& down = feed.commands.input[1];
    EXPECT_EQ(down.kind, InputEvent::Kind::PointerDown);
    EXPECT_FLOAT_EQ(down.x, 270.0f);
    EXPECT_FLOAT_EQ(down.y, 480.0f);
    const InputEvent& drag = feed.commands.input[2];
    EXPECT_FLOAT_EQ(drag.x, 810.0f);
    EXPECT_FLOAT_EQ(drag.y, 1440.0f);
    EXPECT_EQ(feed.commands.input[4].kind, InputEvent::Kind::PointerUp);
    EXPECT_EQ(feed.PressesSeen(), 1);
}

TEST(DeviceInputTest, MouseAndFingerShareOnePointer) {
    Feed feed;
    feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    feed(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 3));  // a finger while the mouse holds it: ignored
    feed(Finger(SDL_FINGERUP, 0.5f, 0.5f, 3));
    feed(MouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    feed(Finger(SDL_FINGERDOWN, 0.2f, 0.2f, 4));
    feed(Finger(SDL_FINGERDOWN, 0.8f, 0.8f, 5));  // a second finger: ignored
    // Lifting the ignored finger must not end the press of finger 4. If it did, the pointer would
    // be free and the mouse press on the next line would count as a third PointerDown.
    feed(Finger(SDL_FINGERUP, 0.8f, 0.8f, 5));
    feed(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300));  // the mouse while a finger holds it: ignored
    feed(Finger(SDL_FINGERUP, 0.2f, 0.2f, 4));

    EXPECT_EQ(feed.Count(InputEvent::Kind::PointerDown), 2);
    EXPECT_EQ(feed.Count(InputEvent::Kind::PointerUp), 2);
    EXPECT_EQ(feed.PressesSeen(), 2);
}

TEST(DeviceInputTest, APressInTheBarsIsNotAPressButAReleaseThereEndsTheDrag) {
    Feed feed;
    // At 1600 x 900 the game is 900 * 9 / 16 = 506.25 pixels wide and starts at (1600 - 506.25) /
    // 2 = 546.875. So x = 20 is in the left bar, 800 is the middle of the game and 1590 is in the
    // right bar.
    feed(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 900));
    feed(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 450));
    EXPECT_EQ(feed.Count(InputEvent::Kind::PointerDown), 0);
    feed(MouseButton(SDL_MOUSEBUTTONUP, 20, 450));
    EXPECT_EQ(feed.Count(InputEvent::Kind::PointerUp), 0);

    feed(MouseButton(SDL_MOUSEBUTTONDOWN, 800, 450));
    feed(MouseButton(SDL_MOUSEBUTTONUP, 1590, 100));
    ASSERT_EQ(feed.Count(InputEvent::Kind::PointerDown), 1);
    EXPECT_NEAR(feed.First(InputEvent::Kind::PointerDown)->x, 540.0f, 0.01f);
    EXPECT_EQ(feed.Count(InputEvent::Kind::PointerUp), 1);
    // The release sends its PointerMove just before the PointerUp, so the move is the last entry
    // but one.
    const InputEvent& lastMove = feed.commands.input[feed.commands.input.size() - 2];
    EXPECT_EQ(lastMove.kind, InputEvent::Kind::PointerMove);
    EXPECT_EQ(lastMove.x, 1080.0f);  // held on the right edge
}

TEST(DeviceInputTest, KeysReachTheGameAndEscapeIsTheBackAction) {
    Feed feed;
    for (const SDL_Keycode k : {SDLK_a, SDLK_s, SDLK_d, SDLK_w, SDLK_k}) {
        feed(Key(SDL_KEYDOWN, k));
        feed(Key(SDL_KEYDOWN, k, 1));  // auto-repeat is not a new press
        feed(Key(SDL_KEYUP, k));
    }
    const KeyCode expected[] = {KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::W, KeyCode::K};
    // Three events a key leave two inputs, since the repeat is dropped. Press and release of key i
    // are then at 2 * i and 2 * i + 1, and the size has to hold before those are indexed.
    ASSERT_EQ(feed.commands.input.size(), 10u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(feed.commands.input[2 * i].kind, InputEvent::Kind::KeyDown);
        EXPECT_EQ(feed.commands.input[2 * i].key, expected[i]);
        EXPECT_EQ(feed.commands.input[2 * i + 1].kind, InputEvent::Kind::KeyUp);
    }
    EXPECT_FALSE(feed.commands.back);
    feed(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(feed.commands.back);
    EXPECT_EQ(feed.commands.input.size(), 10u);
    feed(Key(SDL_KEYUP, SDLK_F13));  // a key the game has no name for
    EXPECT_EQ(feed.commands.input.size(), 10u);
}

// The window's own keys never reach the game: Back is the back action like Escape, F11 and
// Alt+Enter (press and release) toggle fullscreen once; a plain Return still reaches the game.
TEST(DeviceInputTest, BackF11AndAltEnterAreTheWindowsOwn) {
    Feed feed;
    feed(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    EXPECT_TRUE(feed.commands.back);
    feed(Key(SDL_KEYDOWN, SDLK_F11));
    feed(Key(SDL_KEYUP, SDLK_F11));
    EXPECT_TRUE(feed.commands.toggleFullscreen);
    EXPECT_TRUE(feed.commands.input.empty());

    // toggleFullscreen is still set in the first Feed, where it would make the Alt+Enter check
    // pass by itself.
    Feed alt;
    SDL_Event down = Key(SDL_KEYDOWN, SDLK_RETURN);
    down.key.keysym.mod = KMOD_LALT;
    SDL_Event up = Key(SDL_KEYUP, SDLK_RETURN);
    up.key.keysym.mod = KMOD_LALT;
    alt(down);
    alt(up);
    EXPECT_TRUE(alt.commands.toggleFullscreen);
    EXPECT_TRUE(alt.commands.input.empty()) << "neither the press nor the release of Alt+Enter is the game's";

    Feed plain;
    plain(Key(SDL_KEYDOWN, SDLK_RETURN));
    plain(Key(SDL_KEYUP, SDLK_RETURN));
    EXPECT_FALSE(plain.commands.toggleFullscreen);
    EXPECT_EQ(plain.commands.input.size(), 2u);
}

TEST(DeviceInputTest, LosingTheWindowPausesAndReleasesWhatWasHeld) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> away;
        std::vector<SDL_Event> back;
    };
    // These two app events carry nothing but their type.
    const SDL_Event background{.type = SDL_APP_WILLENTERBACKGROUND};
    const SDL_Event foreground{.type = SDL_APP_DIDENTERFOREGROUND};
    const Case cases[] = {
        {"minimised", {Window(SDL_WINDOWEVENT_MINIMIZED)}, {Window(SDL_WINDOWEVENT_RESTORED)}},
        {"focus lost", {Window(SDL_WINDOWEVENT_FOCUS_LOST)}, {Window(SDL_WINDOWEVENT_FOCUS_GAINED)}},
        {"hidden", {Window(SDL_WINDOWEVENT_HIDDEN)}, {Window(SDL_WINDOWEVENT_SHOWN)}},
        {"background", {background}, {foreground}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Feed feed;
        EXPECT_FALSE(feed.translator.paused());
        // A button and a key are held down first, so that going away has something of each to
        // release.
        feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
        feed(Key(SDL_KEYDOWN, SDLK_a));
        for (const SDL_Event& e : c.away) {
            feed(e);
        }
        EXPECT_TRUE(feed.translator.paused());
        EXPECT_TRUE(feed.commands.wentAway) << "the level's pause panel is asked for";
        EXPECT_FALSE(feed.translator.pointerHeld());
        EXPECT_EQ(feed.Count(InputEvent::Kind::PointerUp), 1);
        EXPECT_EQ(feed.Count(InputEvent::Kind::KeyUp), 1);
        // The real release, arriving later, is not a second one.
        feed(MouseButton(SDL_MOUSEBUTTONUP, 100, 100));
        feed(Key(SDL_KEYUP, SDLK_a));
        EXPECT_EQ(feed.Count(InputEvent::Kind::PointerUp), 1);
        EXPECT_EQ(feed.Count(InputEvent::Kind::KeyUp), 1);
        for (const SDL_Event& e : c.back) {
            feed(e);
        }
        EXPECT_FALSE(feed.translator.paused());
    }
}

TEST(DeviceInputTest, ClosingTheWindowQuits) {
    // SDL can report closing as a window event or as a plain quit request. Each gets its own Feed,
    // so the first cannot set `quit` for the second.
    for (const SDL_Event& e : {Window(SDL_WINDOWEVENT_CLOSE), SDL_Event{.type = SDL_QUIT}}) {
        Feed feed;
        feed(e);
        EXPECT_TRUE(feed.commands.quit);
    }
}
}  // namespace

#endif
