/*
 * Keeps one replaceable callback for the whole program and runs it on request, or logs a line
 * while it is empty.
 */
#include "ads/AdChoices.h"

#include "platform/log/Debug.h"

namespace {
std::function<void()>& Asker() {
    static std::function<void()> asker;
    return asker;
}
}  // namespace

namespace AdChoices {
void SetAsker(std::function<void()> asker) { Asker() = std::move(asker); }

void AskAgain() {
    if (Asker()) {
        Asker()();
        return;
    }
    Debug::Log("Ad choices: the consent question will be asked again");
}
}  // namespace AdChoices
