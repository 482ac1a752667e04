#include "backend/audio/AudioDevice.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {
void Pull(void* user, Uint8* stream, int bytes) {
    auto* engine = static_cast<AudioEngine*>(user);
    engine->Render(reinterpret_cast<std::int16_t*>(stream), bytes / (AudioFormat::Channels * 2));
}
}  // namespace

namespace {
// The sound libraries SDL tries in turn (PipeWire, PulseAudio, ALSA) write their own complaints
// to stderr when there is no card: eight "ALSA lib" lines and more. The caller says what matters
// in one line, so stderr is shut while the device is looked for. Nothing else runs then.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0) {
            ::dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            ::close(null);
        }
    }
    ~QuietStderr() {
        if (saved >= 0) {
            std::fflush(stderr);
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;
};
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioEngine& engine, std::string& error) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioFormat::SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = AudioFormat::Channels;
#ifdef __EMSCRIPTEN__
    // A page mixes on its main thread, between the game's frames: a shorter buffer would run dry.
    want.samples = 2048;
#else
    want.samples = 512;  // about 11 ms: a chop is heard with the hit
#endif
    want.callback = Pull;
    want.userdata = &engine;
    SDL_AudioSpec got{};
    // No changes allowed: SDL converts if the card wants another format, so the mix stays ours.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::make_unique<AudioDevice>(engine);
    device->id = id;
    engine.SetLock([id](bool locked) { locked ? SDL_LockAudioDevice(id) : SDL_UnlockAudioDevice(id); });
    SDL_PauseAudioDevice(id, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    // The window's SDL_Quit may have closed the device already; closing again does nothing.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_CloseAudioDevice(id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    engine.SetLock(nullptr);
}
