/*
 * Presses, drags and releases a simulated pointer and checks which objects hear of it. The
 * pointer's state is set through the engine's input, and the events reach components during the
 * next engine step, where the recorders journal them. The stage lines up objects along the
 * camera's axis, so a press at the screen's centre has several candidates and the journal shows
 * which one was picked.
 */
#include "PhysicsScene.h"

#include "engine/camera/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"

namespace {
class PointerRecorder : public Component {
public:
    explicit PointerRecorder(Journal& j) : journal(&j) {}
    void OnMouseDown() override { journal->lines.push_back(name() + " down"); }
    void OnMouseDrag() override { journal->lines.push_back(name() + " drag"); }
    void OnMouseUp() override { journal->lines.push_back(name() + " up"); }
    Journal* journal;
};

// A camera 10 back from the origin looking along +z; the screen's centre looks at the origin.
void BuildStage(Scene& s, Journal& journal) {
    GameObject& cam = s.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<Camera>();
    GameObject& veg = s.CreateGameObject("veg");
    veg.AddComponent<BoxCollider>();
    veg.AddComponent<PointerRecorder>(journal);
    GameObject& behind = s.CreateGameObject("behind");  // hidden by veg
    behind.transform().SetPosition({0.0f, 0.0f, 3.0f});
    behind.AddComponent<BoxCollider>().size = {5.0f, 5.0f, 1.0f};
    behind.AddComponent<PointerRecorder>(journal);
    GameObject& shy = s.CreateGameObject("shy");  // not seen by pointer rays
    shy.layer = LayerMask::NameToLayer("Ignore Raycast");
    shy.transform().SetPosition({0.0f, 0.0f, -5.0f});
    // This sphere is nearer to the camera than veg, so a press at the centre reaches veg only
    // because this layer is skipped.
    shy.AddComponent<SphereCollider>();
    shy.AddComponent<PointerRecorder>(journal);
}
}  // namespace

TEST_F(PhysicsTest, PressOnAColliderReachesItsComponentsAndDragFollowsUntilRelease) {
    Load([&](Scene& s) { BuildStage(s, journal); });
    InputState& in = engine.input();
    in.PointerDown(540.0f, 960.0f);
    engine.Step();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"veg down"}));
    in.PointerMove(900.0f, 1500.0f);  // off the collider: the drag goes on
    engine.StepFrames(3);
    in.PointerUp();
    engine.Step();
    engine.StepFrames(2);
    // The pointer moved once, but three held frames give three drags. The frame of the press gives
    // no drag, nor does the frame of the release.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"veg down", "veg drag", "veg drag", "veg drag", "veg up"}));

    // A press next to veg lands on what lies behind it.
    journal.lines.clear();
    // At this angle the ray is more than 0.5 off the axis when it reaches veg, yet within the 2.5
    // half width of behind.
    in.PointerDown(700.0f, 960.0f);
    engine.Step();
    in.PointerUp();
    engine.Step();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"behind down", "behind up"}));
}

TEST_F(PhysicsTest, PressesThatMustNotReachColliders) {
    Load([&](Scene& s) {
        BuildStage(s, journal);
        GameObject& ad = s.CreateGameObject("advertisement");
        ad.AddComponent<Canvas>().blocksGameInput = true;
        ad.SetActive(false);
    });
    InputState& in = engine.input();
    in.PointerDown(20.0f, 20.0f);  // empty sky
    engine.Step();
    in.PointerUp();
    engine.Step();
    // Created last, so it is the last root object; the list holds it although it is inactive.
    engine.scene().RootObjects().back()->SetActive(true);  // the advertisement covers the game
    in.PointerDown(540.0f, 960.0f);
    engine.Step();
    in.PointerUp();
    engine.Step();
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(PhysicsTest, DragStopsReachingAnObjectThatWentAway) {
    Load([&](Scene& s) { BuildStage(s, journal); });
    InputState& in = engine.input();
    in.PointerDown(540.0f, 960.0f);
    engine.StepFrames(2);
    Find("veg").SetActive(false);
    // Two more held frames pass with veg inactive and must add no drag.
    engine.StepFrames(2);
    engine.scene().Destroy(Find("behind"));
    engine.scene().Destroy(*engine.scene().FindObjectOfType<Camera>());
    GameObject* veg = nullptr;
    for (GameObject* g : engine.scene().RootObjects()) {
        veg = g->name == "veg" ? g : veg;
    }
    ASSERT_NE(veg, nullptr);
    engine.scene().Destroy(*veg);
    // The pointer is still held while its target and the camera are gone; these frames and the
    // release must cope with both and add no line.
    engine.StepFrames(2);
    in.PointerUp();
    engine.StepFrames(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"veg down", "veg drag"}));
}
