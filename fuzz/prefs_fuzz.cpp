// libFuzzer target for the save-file reader. Build with -fsanitize=fuzzer,address,undefined.
// Seed corpus: fuzz/corpus/prefs/
//
// Besides not crashing, whatever the reader accepts must come back unchanged through the
// writer: a file we load and save again is the same save; and whatever it says about a file is
// one printable line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "OnePrintableLine.h"
#include "engine/prefs/PrefsJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PrefsParseResult parsed = ParsePrefsJson(text);
    if (!parsed.content) {
        if (parsed.error.empty() || !IsOnePrintableLine(parsed.error)) {
            std::abort();
        }
        return 0;
    }
    for (const std::string& what : parsed.dropped) {
        if (!IsOnePrintableLine(what)) {
            std::abort();
        }
    }
    const PrefsParseResult again = ParsePrefsJson(PrefsJsonText(*parsed.content));
    // What was kept is written back whole: nothing is dropped a second time.
    if (!again.content || !(*again.content == *parsed.content) || !again.dropped.empty()) {
        std::abort();
    }
    return 0;
}
