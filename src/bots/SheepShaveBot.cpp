#include "bots/SteadyTap.h"
#include "bots/SheepShaveBot.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// How far a quick finger moves in one frame, in screen pixels.
constexpr float FingerStep = 45.0f;
// A tuft counts as facing the player when its side of the sheep turns at least this much
// towards the camera (the cosine of the angle between the two).
constexpr float FacingCosine = 0.35f;
// Frames a finger rests on a tuft that will not come off before it tries another one, and frames
// before it tries that tuft again (the sheep's turn shows it from a better side by then).
constexpr int PatienceFrames = 20;
constexpr int SkipFrames = 90;
// Frames on the bare middle of a sheep that still has wool before the finger reaches for a tuft
// that does not face the camera: longer than a whole turn of the sheep.
constexpr int BareMiddleFrames = 600;

// Where a sheep's body is: the middle of the first shape its root draws.
Vector3 BodyCentre(const GameObject& sheep) {
    if (const MeshShape* body = sheep.GetComponent<MeshShape>()) {
        return sheep.transform().TransformPoint(body->center);
    }
    return sheep.transform().position();
}

Vector2 Clamped(const Vector3& screen) {
    return {std::clamp(screen.x, 0.0f, static_cast<float>(Screen::width())),
            std::clamp(screen.y, 0.0f, static_cast<float>(Screen::height()))};
}

class SheepShaveBot : public Bot {
public:
    void Play(Scene& scene, double /*now*/, InputState& input) override {
        if (tapPending) {
            // The tap went down last frame; lift it now, so the button sees a whole click.
            input.PointerUp();
            tapPending = false;
            return;
        }
        // A full-screen overlay (an advertisement) takes every touch: leave it to whoever closes it.
        if (scene.ui().TopBlockingCanvas() != nullptr) {
            LiftFinger(input);
            return;
        }
        // The level has ended: lift the shearing finger first, then go on (or try again after a loss).
        if (GameObject* button = PanelButton()) {
            if (!LiftFinger(input)) {
                TapWhenSteady(*button, input);
            }
            return;
        }
        Camera* camera = MainCamera();
        if (camera == nullptr) {
            return;
        }
        GameObject* sheep = SheepInFront(scene, *camera);
        if (sheep == nullptr) {
            return;
        }
        Sweep(*sheep, *camera, input);
    }

private:
    void StartScene(Scene& scene, double /*now*/) override {
        const auto roots = scene.RootObjects();
        fingerDown = false;
        tap.Reset();
        winPanel = nullptr;
        losePanel = nullptr;
        // The end-of-level panels sit hidden on their canvas; look them up once.
        for (GameObject* root : roots) {
            if (root->name == "LevelEndCanvas") {
                Transform* win = root->transform().Find("WinPanel");
                Transform* lose = root->transform().Find("LosePanel");
                winPanel = win != nullptr ? &win->gameObject() : nullptr;
                losePanel = lose != nullptr ? &lose->gameObject() : nullptr;
            }
        }
        camera.Reset();
        sheepInFront.Reset();
        ForgetTarget();
    }

    // The button to press on an end-of-level panel that is up, or null while the level goes on.
    GameObject* PanelButton() const {
        if (GameObject* win = winPanel.Get(); win != nullptr && win->activeInHierarchy()) {
            Transform* content = win->transform().Find("Content");
            Transform* next = content != nullptr ? content->Find("NextButton") : nullptr;
            return next != nullptr ? &next->gameObject() : nullptr;
        }
        if (GameObject* lose = losePanel.Get(); lose != nullptr && lose->activeInHierarchy()) {
            Transform* content = lose->transform().Find("Content");
            Transform* restart = content != nullptr ? content->Find("RestartButton") : nullptr;
            return restart != nullptr ? &restart->gameObject() : nullptr;
        }
        return nullptr;
    }

    Camera* MainCamera() {
        if (Camera* kept = camera.Get(); kept != nullptr && kept->isActiveAndEnabled()) {
            return kept;
        }
        camera = Camera::main();
        return camera.Get();
    }

    // The sheep to shear: one still carrying wool, else the bare one nearest the middle of the
    // screen (whose last touch is still to come). A woolly sheep stays the one until it is bare.
    GameObject* SheepInFront(Scene& scene, const Camera& eye) {
        if (GameObject* kept = sheepInFront.Get(); kept != nullptr && kept->transform().childCount() > 0) {
            return kept;
        }
        GameObject* best = nullptr;
        bool bestWoolly = false;
        float bestDistance = 0.0f;
        const Vector2 middle{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
        for (GameObject* g : scene.RootObjects()) {
            if (g->name != "Sheep" || !g->activeInHierarchy()) {
                continue;
            }
            const bool woolly = g->transform().childCount() > 0;
            const Vector3 screen = eye.WorldToScreenPoint(BodyCentre(*g));
            const float distance = Vector2::Distance({screen.x, screen.y}, middle);
            if (best == nullptr || (woolly && !bestWoolly) || (woolly == bestWoolly && distance < bestDistance)) {
                best = g;
                bestWoolly = woolly;
                bestDistance = distance;
            }
        }
        sheepInFront = best;
        return best;
    }

    void Sweep(GameObject& sheep, const Camera& view, InputState& input) {
        ++frame;
        std::erase_if(skipped, [this](const Skip& s) { return !s.tuft || s.until <= frame; });
        if (sheepShorn.Get() != &sheep) {
            sheepShorn = sheep;
            ForgetTarget();
        }
        const Vector3 centre = BodyCentre(sheep);
        const Vector3 eye = view.transform().position();
        GameObject* tuft = target.Get();
        if (tuft == nullptr || !OnSheep(*tuft, sheep) || (!Facing(*tuft, centre, eye) && !reaching) ||
            restingFrames > PatienceFrames) {
            if (tuft != nullptr && restingFrames > PatienceFrames) {
                skipped.push_back({tuft, frame + SkipFrames});
            }
            reaching = false;
            tuft = PickTuft(sheep, view, centre, eye, true);
            if (tuft == nullptr && ++bareFrames > BareMiddleFrames) {
                // Wool that never turns to face the camera (seen after long stalls between
                // frames): reach for it from the side rather than wait for ever.
                tuft = PickTuft(sheep, view, centre, eye, false);
                reaching = tuft != nullptr;
            }
            if (tuft != nullptr) {
                bareFrames = 0;
            }
            target = tuft;
            restingFrames = 0;
        }
        // With nothing facing the camera (or no wool left) the finger rests on the bare middle of
        // the sheep: that touch counts what is gone, and the turn brings the rest round.
        const Vector3 aim = tuft != nullptr ? tuft->transform().position() : centre;
        MoveFingerTowards(Clamped(view.WorldToScreenPoint(aim)), input);
    }

    static bool OnSheep(const GameObject& tuft, const GameObject& sheep) {
        const Transform* parent = tuft.transform().parent();
        return parent != nullptr && &parent->gameObject() == &sheep;
    }

    static bool Facing(const GameObject& tuft, const Vector3& centre, const Vector3& eye) {
        const Vector3 at = tuft.transform().position();
        const Vector3 outward = (at - centre).Normalized();
        const Vector3 toEye = (eye - at).Normalized();
        return Vector3::Dot(outward, toEye) > FacingCosine;
    }

    // The facing tuft nearest the finger, so the finger sweeps on from where it is.
    GameObject* PickTuft(const GameObject& sheep, const Camera& view, const Vector3& centre, const Vector3& eye,
                         bool facingOnly) const {
        GameObject* best = nullptr;
        float bestDistance = 0.0f;
        for (Transform* child : sheep.transform().children()) {
            GameObject& tuft = child->gameObject();
            if ((facingOnly && !Facing(tuft, centre, eye)) || Skipped(tuft)) {
                continue;
            }
            const Vector3 screen = view.WorldToScreenPoint(tuft.transform().position());
            const float distance = Vector2::Distance({screen.x, screen.y}, finger);
            if (best == nullptr || distance < bestDistance) {
                best = &tuft;
                bestDistance = distance;
            }
        }
        return best;
    }

    bool Skipped(const GameObject& tuft) const {
        return std::any_of(skipped.begin(), skipped.end(), [&](const Skip& s) { return s.tuft.Get() == &tuft; });
    }

    void MoveFingerTowards(const Vector2& goal, InputState& input) {
        if (!fingerDown) {
            finger = goal;
            input.PointerDown(finger.x, finger.y);
            fingerDown = true;
            return;
        }
        const Vector2 step = goal - finger;
        const float length = step.Magnitude();
        if (length <= FingerStep) {
            finger = goal;
            ++restingFrames;
        } else {
            finger = finger + step * (FingerStep / length);
        }
        input.PointerMove(finger.x, finger.y);
    }

    // True when the finger was down and has just been lifted.
    bool LiftFinger(InputState& input) {
        if (!fingerDown) {
            return false;
        }
        input.PointerUp();
        fingerDown = false;
        return true;
    }

    void ForgetTarget() {
        target.Reset();
        reaching = false;
        bareFrames = 0;
        skipped.clear();
        restingFrames = 0;
    }

    // Taps the centre of the button once it has stopped sliding and is on screen.
    void TapWhenSteady(GameObject& button, InputState& input) {
        if (tap.TryShown(button.GetComponent<RectTransform>(), input) == SteadyTap::Look::Pressed) {
            tapPending = true;
        }
    }

    bool fingerDown = false;      // the shearing finger
    bool tapPending = false;      // a button tap waiting to be lifted
    Vector2 finger{};
    Ref<GameObject> sheepShorn;
    Ref<GameObject> target;
    struct Skip {
        Ref<GameObject> tuft;
        long long until = 0;  // frame
    };
    std::vector<Skip> skipped;
    long long frame = 0;
    int restingFrames = 0;
    int bareFrames = 0;     // frames the finger has rested on the bare middle
    bool reaching = false;  // the target does not face the camera
    SteadyTap tap;
    Ref<GameObject> winPanel;
    Ref<GameObject> losePanel;
    Ref<Camera> camera;
    Ref<GameObject> sheepInFront;
};

}  // namespace

std::unique_ptr<Bot> MakeSheepShaveBot() { return std::make_unique<SheepShaveBot>(); }
