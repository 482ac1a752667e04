#pragma once

#include <functional>

// "Ad choices" in the settings: ask the consent question again. The consent code installs the
// real asker; until it does, asking only says so on the log.
namespace AdChoices {
void SetAsker(std::function<void()> asker);
void AskAgain();
}  // namespace AdChoices
