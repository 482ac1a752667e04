#include "game/sheepshave/ShaveMachine.h"

#include "game/audio/ScreenPan.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "core/services/ServiceLocator.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/sheepshave/Shave.h"
#include "game/sheepshave/ShaveController.h"

#include <algorithm>
#include <array>

using EventAggregation::EventAggregator;

namespace {
constexpr float RayLength = 100.0f;
constexpr float LooseSeconds = 1.0f;   // a cut piece tumbles freely this long
constexpr float PieceLifeSeconds = 7.0f;
const Vector3 SettledFall{0.0f, -1.0f, 0.0f};
// More than a sheep carries; should a sphere ever hold more, the rest are cut in the next frame.
constexpr size_t MostFoundPerFrame = 1024;
// Tufts come off by the dozen: their pops are spaced out to a soft patter.
constexpr int TuftPopFrames = 4;
// The machine cuts in bursts, not every frame: the buzz holds on through short gaps.
constexpr int BuzzHoldFrames = 15;
}  // namespace

void ShaveMachine::CacheNecessaryService() { shaveController = ServiceLocator::Instance().Get<ShaveController>(); }

void ShaveMachine::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnStartGame>(this, &ShaveMachine::StartGame);
    EventAggregator::Subscribe<OnFinish>(this, &ShaveMachine::StopGame);
    WoolBar::OnProgressFinished.Add(this, &ShaveMachine::WoolBarFinished);
}

void ShaveMachine::OnEnable() {
    CacheNecessaryService();
    SubscribeToNecessaryEvents();
}

void ShaveMachine::OnDisable() { WoolBar::OnProgressFinished.Remove(this, &ShaveMachine::WoolBarFinished); }

namespace {
// The tufts of a sheep rise in pitch as it empties, up to a fifth for its last: the player hears
// the sheep coming to its end.
float TuftPitch(const Collider& tuft) {
    const Transform* sheep = tuft.transform().parent();
    const Shave* shave = sheep != nullptr ? sheep->gameObject().GetComponent<Shave>() : nullptr;
    if (shave == nullptr || shave->startWoolCount <= 0) {
        return 1.0f;
    }
    const float emptied = 1.0f - static_cast<float>(sheep->childCount()) / static_cast<float>(shave->startWoolCount);
    return 1.0f + 0.5f * std::clamp(emptied, 0.0f, 1.0f);
}
}  // namespace

void ShaveMachine::Start() {
    if (shaveController) {
        TakeSheep(shaveController->GetNextSheep());
    }
}

void ShaveMachine::StartGame() { isGameStarted = true; }

void ShaveMachine::StopGame() { isGameStarted = false; }

void ShaveMachine::WoolBarFinished(OnFinishProgress<SheepShaveProgressBar> /*finished*/) {
    Audio::Play("bleat");
    GetNextSheep();
}

void ShaveMachine::GetNextSheep() {
    if (isGameStarted && shaveController) {
        TakeSheep(shaveController->GetNextSheep());
    }
}

void ShaveMachine::TakeSheep(GameObject* sheep) { currentSheep = sheep != nullptr ? sheep->GetComponent<Shave>() : nullptr; }

void ShaveMachine::Update() {
    Audio::Loop("shear-buzz", isGameStarted && ++framesSinceCut < BuzzHoldFrames);
    if (!isGameStarted) {
        return;
    }
    Camera* camera = MainCamera();
    RaycastHit hit;
    if (camera != nullptr && Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit, RayLength)) {
        if (Transform* machine = shaveMachine.Get()) {
            machine->SetPosition(hit.point);
        }
        // The count this sees is the wool as the previous frame left it: this frame cuts below.
        Shave* sheep = currentSheep.Get();
        if (sheep != nullptr && hit.collider != nullptr && hit.collider == sheep->collider()) {
            sheep->UpdateShaveProgress();
        }
    }
    // Over empty sky the machine stays where it was and goes on cutting there.
    wools.clear();
    if (Transform* machine = shaveMachine.Get()) {
        std::array<Collider*, MostFoundPerFrame> found;
        const int count = Physics::OverlapSphereNonAlloc(machine->position(), radius, found, woolLayer);
        for (int i = 0; i < count; ++i) {
            wools.emplace_back(found[static_cast<size_t>(i)]);
        }
    }
    Deactivate();
}

Camera* ShaveMachine::MainCamera() {
    Camera* camera = mainCamera.Get();
    if (camera == nullptr || !camera->isActiveAndEnabled() || !camera->gameObject().CompareTag("MainCamera")) {
        camera = Camera::main();
        mainCamera = camera;
    }
    return camera;
}

void ShaveMachine::Deactivate() {
    for (const Ref<Collider>& wool : wools) {
        Collider* piece = wool.Get();
        // A piece without a parent has been cut already.
        if (piece == nullptr || piece->transform().parent() == nullptr) {
            continue;
        }
        framesSinceCut = 0;
        Audio::Play("tuft-pop", SoundCue{.minFramesApart = TuftPopFrames, .pitch = TuftPitch(*piece),
                                         .pan = ScreenPan(piece->transform().position())});
        GameObject& object = piece->gameObject();
        object.transform().SetParent(nullptr, true);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        // A tuft drops less than a sheep's height onto thick ground and cannot pass through it;
        // sweeping each of the hundreds that fall would cost more than the rest of the frame.
        body.SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
        StartRoutine(SetConstraintsAfter(Ref<Rigidbody>(body), LooseSeconds));
        scene().Destroy(object, PieceLifeSeconds);
    }
}

Routine ShaveMachine::SetConstraintsAfter(Ref<Rigidbody> rb, float delay) {
    if (!rb) {
        co_return;
    }
    rb->SetVelocity(Vector3::zero());
    co_await WaitForSeconds{delay};
    if (Rigidbody* body = rb.Get()) {
        body->SetVelocity(SettledFall);
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    }
}
