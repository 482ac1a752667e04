/*
 * Moves a simulated pointer over buttons, images and canvases, and checks which listeners run and
 * what the game gets to see of the pointer. Pointer calls on the input take effect in the engine
 * step that follows. Buttons made by the fixture add their name to a shared list when clicked,
 * while a watcher component records the presses and releases visible in its Update. The rule
 * behind most cases is that a press belongs to whatever it began on, UI or game, until it is
 * released.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include "engine/ui/UiTestScene.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Global, so that listeners can write to it without holding the fixture; it outlives each test,
// which is why SetUp empties it.
std::vector<std::string> clicks;

// Records what game code sees of the pointer in its frame update.
class PointerWatcher : public Component {
public:
    void Update() override {
        // Down is asked before up, so a press and release seen in the same frame would still be
        // recorded in that order.
        if (Input::GetMouseButtonDown(0)) {
            seen.push_back("down");
        }
        if (Input::GetMouseButtonUp(0)) {
            seen.push_back("up");
        }
    }
    std::vector<std::string> seen;
};

class ButtonTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        clicks.clear();
    }

    // A 200 x 100 button centred at (x, y) on the canvas, with an image like the scenes give one.
    Button& MakeButton(GameObject& canvas, const std::string& name, float x, float y) {
        // The anchor is the canvas corner, so half the size is taken off to centre the button:
        // (540, 400) gives x 440 to 640 and y 350 to 450.
        GameObject& g = Ui::CreateAnchored(scene(), name, canvas.transform(), {0, 0}, {x - 100, y - 50}, {200, 100});
        g.AddComponent<Image>();
        Button& b = g.AddComponent<Button>();
        // The name is captured by value because the listener outlives this call.
        b.AddListener([name] { clicks.push_back(name); });
        return b;
    }
};
}  // namespace

TEST_F(ButtonTest, ClicksOnlyWhenPressAndReleaseAreBothInside) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    Button& next = MakeButton(canvas, "NextButton", 540, 400);

    struct Case {
        const char* what;
        Vector2 press, release;
        bool clicks;
    };
    // The border row presses and releases on two opposite corners of the button, (440, 350) and
    // (640, 450): points exactly on the edge count as inside.
    const std::vector<Case> cases{
        {"tap in the middle", {540, 400}, {540, 400}, true},
        {"on the border", {440, 350}, {640, 450}, true},
        {"slide out before release", {540, 400}, {900, 400}, false},
        {"press outside, release inside", {540, 800}, {540, 400}, false},
        {"both outside", {100, 100}, {100, 100}, false},
    };
    for (const Case& c : cases) {
        clicks.clear();
        Drag(c.press.x, c.press.y, c.release.x, c.release.y);
        EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u) << c.what;
        // Holds in each row, so a release outside must clear the pressed state too.
        EXPECT_FALSE(next.isPressed()) << c.what;
    }

    next.interactable = false;
    clicks.clear();
    // The same spot clicked in the first row, so only the flag can be what stops it.
    Tap(540, 400);
    EXPECT_TRUE(clicks.empty()) << "not interactable";
}

TEST_F(ButtonTest, PressedStateShowsWhileHeldOverTheButton) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    Button& b = MakeButton(canvas, "B", 540, 400);
    engine.input().PointerDown(540, 400);
    engine.Step();
    EXPECT_TRUE(b.isPressed());
    // The pointer stays down from here on: sliding off drops the pressed state and sliding back
    // restores it without a new press.
    engine.input().PointerMove(900, 400);
    engine.Step();
    EXPECT_FALSE(b.isPressed());
    engine.input().PointerMove(560, 410);
    engine.Step();
    EXPECT_TRUE(b.isPressed());
    b.gameObject().SetActive(false);
    // The pointer was last at (560, 410), inside the button's rectangle, so only its being
    // inactive prevents the click.
    engine.input().PointerUp();
    engine.Step();
    EXPECT_TRUE(clicks.empty()) << "a button hidden before the release does not click";
}

TEST_F(ButtonTest, TopmostCanvasThenLaterSiblingTakesThePress) {
    GameObject& high = Ui::CreateCanvas(scene(), "High", 10);
    // Created after "High" but with a lower order, so the test shows that canvas order counts for
    // more than creation order.
    GameObject& low = Ui::CreateCanvas(scene(), "Low", 0);
    MakeButton(high, "high", 540, 400);
    MakeButton(low, "low", 540, 400);
    Tap(540, 400);
    EXPECT_EQ(clicks, std::vector<std::string>{"high"});

    // Within one canvas the later sibling is drawn over the earlier one.
    MakeButton(low, "lowLater", 540, 1400);
    MakeButton(low, "lowEarlier", 540, 1400);  // created last: on top
    clicks.clear();
    Tap(540, 1400);
    EXPECT_EQ(clicks, std::vector<std::string>{"lowEarlier"});

    // A panel image drawn over a button covers it; a label does not count.
    GameObject& cover = Ui::CreateAnchored(scene(), "Panel", low.transform(), {0, 0}, {0, 1300}, {1080, 200});
    // The panel spans y 1300 to 1500 over the full width. It has no listener, yet being on top is
    // enough to take the press.
    cover.AddComponent<Image>();
    clicks.clear();
    Tap(540, 1400);
    EXPECT_TRUE(clicks.empty());
    // The panel stays active and in place; only the flag changes, and the press then falls through
    // to the button.
    cover.GetComponent<Image>()->raycastTarget = false;
    Tap(540, 1400);
    EXPECT_EQ(clicks, std::vector<std::string>{"lowEarlier"});

    // The high canvas switched off: the low button is reached.
    high.SetActive(false);
    clicks.clear();
    Tap(540, 400);
    EXPECT_EQ(clicks, std::vector<std::string>{"low"});
}

TEST_F(ButtonTest, ImageChildOfAButtonClicksThatButton) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    Button& b = MakeButton(canvas, "WithIcon", 540, 400);
    // Centred on the button, so the tap lands on the icon, which has no Button of its own; the
    // click has to be handed up to the parent.
    GameObject& icon = Ui::CreateAnchored(scene(), "Icon", b.transform(), {0.5f, 0.5f}, {0, 0}, {50, 50});
    icon.AddComponent<Image>();
    Tap(540, 400);
    EXPECT_EQ(clicks, std::vector<std::string>{"WithIcon"});
}

TEST_F(ButtonTest, PressOnAButtonOrPanelIsTheUisAndNeverReachesTheGame) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    MakeButton(canvas, "B", 540, 400);
    GameObject& panel = Ui::CreateAnchored(scene(), "Panel", canvas.transform(), {0, 0}, {0, 1400}, {1080, 300});
    // From the bottom up: the disabled button covers y 150 to 250, the active one 350 to 450, the
    // label 900 to 1100 and the panel 1400 to 1700.
    panel.AddComponent<Image>();
    GameObject& label = Ui::CreateAnchored(scene(), "Label", canvas.transform(), {0, 0}, {0, 900}, {1080, 200});
    label.AddComponent<Image>().raycastTarget = false;
    Button& off = MakeButton(canvas, "Disabled", 540, 200);
    off.interactable = false;
    auto& watcher = scene().CreateGameObject("Watcher").AddComponent<PointerWatcher>();

    // `clicks` is what the buttons record and `gameSees` what the watcher records for the same
    // drag.
    struct Case {
        const char* what;
        Vector2 press, release;
        std::vector<std::string> clicks, gameSees;
    };
    // Where the press began decides who gets the whole gesture. Pressed on the button and released
    // at y 1100, it gives the game nothing, not even the "up"; the other way round, the game gets
    // both and the button no click.
    const std::vector<Case> cases{
        {"tap on a button", {540, 400}, {540, 400}, {"B"}, {}},
        {"tap on a panel", {540, 1500}, {540, 1500}, {}, {}},
        {"tap on a button that is not interactable", {540, 200}, {540, 200}, {}, {}},
        {"press on a button, release on the game", {540, 400}, {540, 1100}, {}, {}},
        {"tap on an image that lets presses through", {540, 1000}, {540, 1000}, {}, {"down", "up"}},
        {"tap on the game", {540, 1100}, {540, 1100}, {}, {"down", "up"}},
        {"press on the game, release on a button", {540, 1100}, {540, 400}, {}, {"down", "up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        watcher.seen.clear();
        Drag(c.press.x, c.press.y, c.release.x, c.release.y);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(watcher.seen, c.gameSees);
    }
}

TEST_F(ButtonTest, PointerTheGameFollowsStaysPutThroughATapOnTheUi) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    MakeButton(canvas, "B", 540, 400);
    // A tap clear of the button first gives the game a known pointer position, which the UI tap
    // below must not disturb.
    Tap(540, 1100);
    EXPECT_EQ(Input::mousePosition(), (Vector3{540, 1100, 0}));
    engine.input().PointerDown(540, 400);
    engine.Step();
    EXPECT_EQ(Input::mousePosition(), (Vector3{540, 1100, 0})) << "pressed on the button";
    engine.input().PointerUp();
    // Several frames, since the position must also hold while the released pointer simply rests on
    // the button.
    engine.StepFrames(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    EXPECT_EQ(Input::mousePosition(), (Vector3{540, 1100, 0})) << "released, resting on the button";
    engine.input().PointerMove(300, 1000);  // a mouse moving on
    engine.Step();
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 1000, 0}));
    // Hands the pointer to the UI once more, so that the press below has something to take back.
    Tap(540, 400);
    engine.input().PointerDown(700, 1200);  // a press on the game takes the pointer back
    engine.Step();
    EXPECT_EQ(Input::mousePosition(), (Vector3{700, 1200, 0}));
}

TEST_F(ButtonTest, PressOnAPanelStaysTheUisWhenThePanelGoesAwayBeforeTheRelease) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    // Covers the whole 1080 x 1920 canvas, so the press can only land on the panel.
    GameObject& panel = Ui::CreateAnchored(scene(), "Panel", canvas.transform(), {0, 0}, {0, 0}, {1080, 1920});
    panel.AddComponent<Image>();
    auto& watcher = scene().CreateGameObject("Watcher").AddComponent<PointerWatcher>();
    engine.input().PointerDown(540, 960);
    engine.Step();
    // Hidden in a frame of its own while the pointer is down. At the release nothing is left under
    // the pointer, so the owner must be remembered from the press.
    panel.SetActive(false);
    engine.Step();
    engine.input().PointerUp();
    engine.Step();
    EXPECT_TRUE(watcher.seen.empty()) << "a release without its press would throw a fruit";
    // The same spot now reaches the game: the UI's hold ended with the release.
    Tap(540, 960);
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, BlockingCanvasTakesPressesAndHidesThePointerFromTheGame) {
    GameObject& hud = Ui::CreateCanvas(scene(), "Hud", 0);
    MakeButton(hud, "hud", 540, 400);
    MakeButton(hud, "hudCorner", 100, 100);
    GameObject& ad = Ui::CreateCanvas(scene(), "Advertisement", 0);  // no higher order: blocking still wins
    ad.GetComponent<Canvas>()->blocksGameInput = true;
    Button& close = MakeButton(ad, "close", 540, 1700);
    // Added after the listener that records "close", and it hides the canvas from inside the
    // click. The object is only deactivated, so the reference stays valid.
    close.AddListener([&ad] { ad.SetActive(false); });
    // A higher non-blocking canvas does not get presses either while the overlay is up.
    GameObject& top = Ui::CreateCanvas(scene(), "Toast", 50);
    MakeButton(top, "toast", 540, 1000);
    auto& watcher = scene().CreateGameObject("Watcher").AddComponent<PointerWatcher>();
    // Runs a frame with the overlay up before the flag is read.
    engine.Step();
    EXPECT_TRUE(engine.input().gameInputBlocked);
    EXPECT_EQ(scene().ui().TopBlockingCanvas(), ad.GetComponent<Canvas>());

    // Aims in turn at both buttons of the lower canvas and at the one on the higher canvas.
    Tap(540, 400);
    Tap(100, 100);
    Tap(540, 1000);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(watcher.seen.empty());

    // The close button works; its own release does not leak to the game.
    Tap(540, 1700);
    EXPECT_EQ(clicks, std::vector<std::string>{"close"});
    EXPECT_TRUE(watcher.seen.empty());
    // The block has lifted by the time the tap that closed the overlay is over.
    EXPECT_FALSE(engine.input().gameInputBlocked);

    clicks.clear();
    Tap(540, 400);
    EXPECT_EQ(clicks, std::vector<std::string>{"hud"});
    EXPECT_TRUE(watcher.seen.empty());
    // Just above the toast button, which ends at y 1050, so this tap meets no UI.
    Tap(540, 1100);
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, PressBegunUnderAnOverlayStaysAwayFromTheGameUntilReleased) {
    GameObject& ad = Ui::CreateCanvas(scene(), "Advertisement", 100);
    // The canvas has no image or button: the flag alone is enough to keep the press from the game.
    ad.GetComponent<Canvas>()->blocksGameInput = true;
    auto& watcher = scene().CreateGameObject("Watcher").AddComponent<PointerWatcher>();
    engine.input().PointerDown(540, 960);
    engine.Step();
    ad.SetActive(false);  // the ad closes by itself while the finger is still down
    engine.Step();
    // Still blocked although the canvas is gone, because the press that began under it is still
    // held.
    EXPECT_TRUE(engine.input().gameInputBlocked);
    engine.input().PointerUp();
    engine.Step();
    EXPECT_TRUE(watcher.seen.empty()) << "a release without its press would throw a fruit";
    // One more frame after the release: the release itself had to stay hidden, and only then is
    // the block expected to be off.
    engine.Step();
    EXPECT_FALSE(engine.input().gameInputBlocked);
}

TEST_F(ButtonTest, ThrowingListenerIsLoggedAndTheOthersStillRun) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    Button& b = MakeButton(canvas, "Restart", 540, 400);
    // Drops the listener that MakeButton added, so only the two below can write to the list or
    // throw.
    b.onClick.RemoveAllListeners();
    b.AddListener([] { throw std::runtime_error("boom"); });
    b.AddListener([&b] {
        clicks.push_back("second");
        b.RemoveAllListeners();  // clearing from inside a click is safe
    });
    LogCapture log;
    Tap(540, 400);
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});
    EXPECT_TRUE(log.Contains("Exception in Button.onClick on 'Restart': boom"));
    Tap(540, 400);
    // The list is not emptied between the taps, so a size of 1 shows that the second tap ran no
    // listener.
    EXPECT_EQ(clicks.size(), 1u);
}
