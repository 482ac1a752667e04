#include "app/BrowserStart.h"

#ifdef __EMSCRIPTEN__
#include "app/App.h"
#include "app/BrowserMusic.h"
#include "app/CommandLine.h"
#include "app/PageQuery.h"
#include "app/WindowRunner.h"
#include "game/audio/Tunes.h"
#include "engine/log/Debug.h"
#include "engine/host/BackKey.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PrefsPath.h"
#include "backend/window/DeviceEvents.h"
#include "scenes/BuildOrder.h"
#include "scenes/GameContent.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

extern "C" {
// backend/web/Page.js
void homestead_web_init();
char* homestead_page_search();
void homestead_console(int level, const char* text);
void homestead_mount_store(const char* folder);
}

namespace {
PageQuery& Query() {
    static PageQuery query;
    return query;
}

std::vector<std::string> SceneNames() {
    Engine engine;
    RegisterGameScenes(engine);
    std::vector<std::string> names;
    for (int i = 0; i < engine.SceneCount(); ++i) {
        names.push_back(engine.SceneNameAt(i));
    }
    return names;
}
}  // namespace

int RunInBrowser() {
    homestead_web_init();
    char* search = homestead_page_search();
    const std::string text = search != nullptr ? search : "";
    std::free(search);
    PageQuery& query = Query();
    query = DecodePageQuery(text, SceneNames());
    for (const std::string& warning : query.warnings) {
        homestead_console(1, warning.c_str());
    }
    if (query.consoleLog) {
        // The same fields as a --log line, one entry a console message.
        LogSinks::AddListener([](const LogEntry& entry) { homestead_console(0, JsonLine(entry).c_str()); });
    }
    const std::string store = DefaultPrefsPath();
    homestead_mount_store(store.empty() ? "/home/web_user" : FolderOf(store).c_str());
    return 0;
}

// Called by the page once the save folder is read back from IndexedDB.
extern "C" EMSCRIPTEN_KEEPALIVE void homestead_start() {
    const PageQuery& query = Query();
    std::vector<const char*> argv{"homestead"};
    for (const std::string& a : query.arguments) {
        argv.push_back(a.c_str());
    }
    CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    line.run.frameStats = query.frameStats;
    RegisterGameContent();
    const int status = RunGame(line);
    if (status != StillRunning) {
        EM_ASM({ if (typeof Module.onGameEnd === "function") { Module.onGameEnd($0); } }, status);
        return;
    }
    BrowserMusic::FetchAll(GameTunes());
}

// The phone's back gesture or button, as the page hears it: what the window's Back key does
// (the pause panel, or closing whatever is on top of the game). 0 when nothing in the game took
// it (the menu): the page then lets the browser go back.
extern "C" EMSCRIPTEN_KEEPALIVE int homestead_back() { return BackKey::Press() ? 1 : 0; }

// The tab hidden (1) or shown again (0): a player away, as a window's focus loss.
extern "C" EMSCRIPTEN_KEEPALIVE void homestead_set_hidden(int hidden) { PostTabVisibility(hidden != 0); }
#else
int RunInBrowser() { return 0; }
#endif
