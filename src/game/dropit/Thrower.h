#pragma once

#include "core/services/Service.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

class FruitController;

// Knows which fruit the next throw launches. The spawner hands it each new fruit; a throw
// leaves it in place, so a quick second release pushes the fruit already in flight.
class Thrower : public Service {
public:
    void RegisterService() override;

    void SetActiveFruit(FruitController* fruit);
    // Launches the active fruit along `direction`; does nothing without one.
    void Throw(const Vector3& direction);

    // A fruit that has been put away (caught, broken, or taken out by a catcher of another kind)
    // is no longer there to throw, even though it is still the last one handed over.
    bool HasActiveFruit() const;
    const Ref<FruitController>& ActiveFruit() const { return activeFruit; }

private:
    Ref<FruitController> activeFruit;
};
