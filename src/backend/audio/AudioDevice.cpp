#include "backend/audio/AudioDevice.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"

#include <SDL2/SDL.h>

namespace {
void Pull(void* user, Uint8* stream, int bytes) {
    auto* engine = static_cast<AudioEngine*>(user);
    engine->Render(reinterpret_cast<std::int16_t*>(stream), bytes / (AudioFormat::Channels * 2));
}
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioEngine& engine, std::string& error) {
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
