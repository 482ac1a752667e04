// libFuzzer target for the input script reader. Build with -fsanitize=fuzzer,address,undefined.
// Seed corpus: fuzz/corpus/input/
//
// Besides not crashing: a refusal names its line, and what is accepted is what a player could
// do: finite, ordered times within a day, positions on the screen, real keys; and every refusal
// is one printable line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "OnePrintableLine.h"
#include "engine/replay/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const InputScriptResult parsed = ParseInputScript(text);
    if (!parsed.error.empty()) {
        if (parsed.errorLine <= 0 || !parsed.events.empty() || !IsOnePrintableLine(parsed.error)) {
            std::abort();
        }
        return 0;
    }
    double previous = 0.0;
    for (const ScriptedInput& in : parsed.events) {
        const InputEvent& e = in.event;
        if (!std::isfinite(in.time) || in.time < previous || in.time > 86400.0 || !std::isfinite(e.x) || !std::isfinite(e.y) || e.x < 0.0f ||
            e.x > 1080.0f || e.y < 0.0f || e.y > 1920.0f || e.key >= KeyCode::Count) {
            std::abort();
        }
        previous = in.time;
    }
    return 0;
}
