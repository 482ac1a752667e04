#pragma once

// The argument of a bar type's OnProgressFinished channel: it carries nothing but the bar type.
template <typename T>
struct OnFinishProgress {};
