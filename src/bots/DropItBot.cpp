#include "bots/DropItBot.h"
#include "bots/SteadyTap.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/time/Time.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What a practised player knows about the slingshot: a pull counts from 0.3 and is as strong as
// it gets at 0.7 (measured on the surface the finger presses on), a full pull sends a fruit off
// at 10.5 units per second, and the push swaps height and depth of the pull.
constexpr float MinPull = 0.3f;
constexpr float MaxPull = 0.7f;
constexpr float LaunchSpeedPerPull = 15.0f;
constexpr float StepSeconds = static_cast<float>(FixedStepSeconds);
constexpr std::string_view CatcherSuffix = "Catcher";

// A thrown fruit that has not come down by then has bounced off somewhere; stop waiting for it.
constexpr double FlightPatience = 4.0;
// The next fruit comes 0.3 s after a throw; until then the thrown one may still sit on the post.
constexpr double NextFruitWait = 0.4;
// How close to a basket's centre the aim must come, and how hard the search tries.
constexpr float AimTolerance = 0.02f;
constexpr int AimIterations = 30;

struct Target {
    Vector3 topCentre;  // the middle of the basket's top
};

struct Plan {
    Vector3 press;    // screen points
    Vector3 release;
};

void CollectByName(GameObject& g, std::string_view name, std::vector<GameObject*>& out) {
    if (!g.activeInHierarchy()) {
        return;
    }
    if (g.name == name) {
        out.push_back(&g);
    }
    for (Transform* child : g.transform().children()) {
        CollectByName(child->gameObject(), name, out);
    }
}

std::vector<GameObject*> FindAllByName(const Scene& scene, std::string_view name) {
    std::vector<GameObject*> out;
    for (GameObject* root : scene.RootObjects()) {
        CollectByName(*root, name, out);
    }
    return out;
}

// The size of what is drawn for an object, along its world axes.
Vector3 DrawnSize(const GameObject& g, const MeshShape& shape) {
    return Vector3::Scale(shape.size, g.transform().lossyScale());
}

// Where a fruit thrown from `from` with velocity `v` comes down through `height` (its centre one
// radius above the basket top), stepping as the physics does; nullopt if it never does.
std::optional<Vector3> LandingPoint(Vector3 from, Vector3 v, float height) {
    const Vector3 g = Physics::gravity();
    for (int i = 0; i < 400; ++i) {
        const Vector3 before = from;
        v += g * StepSeconds;
        from += v * StepSeconds;
        if (v.y < 0.0f && from.y <= height) {
            const float span = before.y - from.y;
            const float t = span > 1e-6f ? (before.y - height) / span : 1.0f;
            return Vector3::LerpUnclamped(before, from, t);
        }
    }
    return std::nullopt;
}

class DropItBot : public Bot {
public:
    void Play(Scene& scene, double now, InputState& input) override {
        switch (phase) {
            case Phase::Pressed:
                input.PointerMove(plan.release.x, plan.release.y);
                phase = Phase::Pulled;
                return;
            case Phase::Pulled:
                input.PointerUp();
                phase = Phase::Idle;
                thrown = aimedFruit;
                thrownAt = now;
                return;
            case Phase::Tapped:
                input.PointerUp();
                phase = Phase::Idle;
                return;
            case Phase::Idle:
                break;
        }
        // A full-screen overlay (an advertisement) takes every tap: leave it to whoever closes it.
        if (scene.ui().TopBlockingCanvas() != nullptr) {
            return;
        }
        if (TapWhenSteady(scene, "NextButton", input) || TapWhenSteady(scene, "RestartButton", input)) {
            return;
        }
        if (FruitInFlight(scene, now)) {
            return;
        }
        GameObject* fruit = WaitingFruit(scene);
        if (fruit == nullptr) {
            return;
        }
        const std::optional<Target> target = BasketFor(scene, fruit->name);
        if (!target) {
            return;
        }
        const std::optional<Plan> aim = Aim(*fruit, *target);
        if (!aim) {
            return;
        }
        plan = *aim;
        aimedFruit = *fruit;
        input.PointerDown(plan.press.x, plan.press.y);
        phase = Phase::Pressed;
    }

private:
    enum class Phase { Idle, Pressed, Pulled, Tapped };

    void StartScene(Scene& /*scene*/, double /*now*/) override {
        phase = Phase::Idle;
        thrown.Reset();
        thrownAt = -1.0e9;
        aimedFruit.Reset();
        tap.Reset();
    }

    bool FruitInFlight(const Scene& scene, double now) const {
        if (now - thrownAt < NextFruitWait) {
            return true;
        }
        if (!thrown || !thrown->activeInHierarchy() || now - thrownAt > FlightPatience) {
            return false;
        }
        // Caught and handed out again, it is back on the post: that is the next fruit, not a flight.
        const GameObject* spawn = scene.Find("SpawnPoint");
        return spawn == nullptr || Vector3::Distance(thrown->transform().position(), spawn->transform().position()) > 0.01f;
    }

    // The fruit sitting on the post, if one is there.
    GameObject* WaitingFruit(const Scene& scene) const {
        const GameObject* spawn = scene.Find("SpawnPoint");
        if (spawn == nullptr) {
            return nullptr;
        }
        const Vector3 post = spawn->transform().position();
        for (const std::string& kind : Kinds(scene)) {
            for (GameObject* fruit : FindAllByName(scene, kind)) {
                if (Vector3::Distance(fruit->transform().position(), post) < 0.01f) {
                    return fruit;
                }
            }
        }
        return nullptr;
    }

    // Every kind that has a basket: "AppleCatcher" makes "Apple" a kind.
    static std::vector<std::string> Kinds(const Scene& scene) {
        std::vector<std::string> kinds;
        for (GameObject* root : scene.RootObjects()) {
            const std::string& name = root->name;
            if (root->activeInHierarchy() && name.size() > CatcherSuffix.size() &&
                std::string_view(name).substr(name.size() - CatcherSuffix.size()) == CatcherSuffix) {
                kinds.push_back(name.substr(0, name.size() - CatcherSuffix.size()));
            }
        }
        return kinds;
    }

    static std::optional<Target> BasketFor(const Scene& scene, const std::string& kind) {
        const GameObject* catcher = scene.Find(kind + std::string(CatcherSuffix));
        if (catcher == nullptr) {
            return std::nullopt;
        }
        const MeshShape* shape = catcher->GetComponentInChildren<MeshShape>();
        if (shape == nullptr) {
            return std::nullopt;
        }
        const GameObject& basket = shape->gameObject();
        const Vector3 centre = basket.transform().TransformPoint(shape->center);
        const Vector3 size = DrawnSize(basket, *shape);
        return Target{centre + Vector3::up() * (size.y * 0.5f)};
    }

    // Where the finger meets the surface it pulls on, at a screen point.
    static std::optional<Vector3> PullPoint(const Camera& camera, const Vector3& screen) {
        RaycastHit hit;
        if (!Physics::Raycast(camera.ScreenPointToRay(screen), hit, 95.0f)) {
            return std::nullopt;
        }
        return hit.point;
    }

    // Where a fruit on the post would come down after a release at `release`, pressed at `start`.
    static std::optional<Vector3> Landing(const Camera& camera, const Vector3& start, const Vector3& release,
                                          const Vector3& fruitAt, float fruitRadius, float basketTop) {
        const std::optional<Vector3> end = PullPoint(camera, release);
        if (!end) {
            return std::nullopt;
        }
        Vector3 pull = *end - start;
        const float length = pull.Magnitude();
        if (length <= MinPull) {
            return std::nullopt;
        }
        if (length > MaxPull) {
            pull = pull * (MaxPull / length);
        }
        const Vector3 d = -pull;
        const Vector3 launch = Vector3{d.x, d.z, d.y} * LaunchSpeedPerPull;
        return LandingPoint(fruitAt, launch, basketTop + fruitRadius);
    }

    // Searches the release point whose throw comes down on the middle of the basket top.
    std::optional<Plan> Aim(const GameObject& fruit, const Target& target) const {
        const Camera* camera = Camera::main();
        const MeshShape* look = fruit.GetComponent<MeshShape>();
        if (camera == nullptr || look == nullptr) {
            return std::nullopt;
        }
        const Vector3 fruitAt = fruit.transform().position();
        const float radius = DrawnSize(fruit, *look).x * 0.5f;
        Vector3 press = camera->WorldToScreenPoint(fruitAt);
        press.z = 0.0f;
        const std::optional<Vector3> start = PullPoint(*camera, press);
        if (!start) {
            return std::nullopt;
        }
        const float top = target.topCentre.y;
        auto miss = [&](const Vector3& release) -> std::optional<Vector2> {
            const std::optional<Vector3> p = Landing(*camera, *start, release, fruitAt, radius, top);
            if (!p) {
                return std::nullopt;
            }
            return Vector2{p->x - target.topCentre.x, p->z - target.topCentre.z};
        };

        // Newton's method on the screen point, with the slopes measured by nudging it.
        Vector3 release = press + Vector3{0.0f, -200.0f, 0.0f};
        constexpr float Nudge = 0.5f;
        constexpr float MaxStep = 120.0f;
        for (int i = 0; i < AimIterations; ++i) {
            const std::optional<Vector2> e = miss(release);
            const std::optional<Vector2> ex = miss(release + Vector3{Nudge, 0.0f, 0.0f});
            const std::optional<Vector2> ey = miss(release + Vector3{0.0f, Nudge, 0.0f});
            if (!e || !ex || !ey) {
                // Too short a pull to throw: pull further down.
                release.y -= 40.0f;
                continue;
            }
            if (e->Magnitude() < AimTolerance) {
                return Plan{press, release};
            }
            const float a = (ex->x - e->x) / Nudge;
            const float b = (ey->x - e->x) / Nudge;
            const float c = (ex->y - e->y) / Nudge;
            const float d = (ey->y - e->y) / Nudge;
            const float det = a * d - b * c;
            if (std::fabs(det) < 1e-9f) {
                release.y -= 20.0f;
                continue;
            }
            Vector3 step{-(d * e->x - b * e->y) / det, -(-c * e->x + a * e->y) / det, 0.0f};
            const float length = step.Magnitude();
            if (length > MaxStep) {
                step = step * (MaxStep / length);
            }
            release += step;
        }
        // Not quite there, but a throw near the basket still beats standing still.
        return miss(release) ? std::optional<Plan>(Plan{press, release}) : std::nullopt;
    }

    // Taps the centre of the named active button once it has stopped sliding and is on screen.
    // False when no such button is shown.
    bool TapWhenSteady(Scene& scene, const std::string& buttonName, InputState& input) {
        const SteadyTap::Look look = tap.TryShown(scene, buttonName, input);
        if (look == SteadyTap::Look::Pressed) {
            phase = Phase::Tapped;
        }
        return look != SteadyTap::Look::NotShown;
    }

    Phase phase = Phase::Idle;
    Plan plan;
    Ref<GameObject> aimedFruit;
    Ref<GameObject> thrown;
    double thrownAt = -1.0e9;
    SteadyTap tap;
};

}  // namespace

std::unique_ptr<Bot> MakeDropItBot() { return std::make_unique<DropItBot>(); }
