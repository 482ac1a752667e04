#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class Scene;

// The text a player sees while progress is not reaching the disk (a full disk, a folder that
// refuses writes): everything won since is only in memory and would be lost on quitting.
inline constexpr const char* SaveNoticeText = "Progress could not be saved";

// A canvas on top of everything in `scene` with the notice along the bottom edge, made inactive;
// the run shows it while the store holds unsaved changes (PlayerPrefs::Current().IsSaved()).
GameObject& MakeSaveNotice(Scene& scene);
