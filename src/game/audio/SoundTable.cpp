#include "game/audio/SoundTable.h"

#include <array>

namespace {
// Short helpers so each row reads as its recipe.
// Squares and saws are softened: their raw edges buzz in the ear next to the music.
float Softened(Wave wave) { return wave == Wave::Square || wave == Wave::Saw ? 5000.0f : 0.0f; }

Tone Note(Wave wave, float hz, float at, float seconds, float gain = 1.0f) {
    return Tone{.wave = wave, .startHz = hz, .endHz = hz, .at = at, .seconds = seconds, .attack = 0.004f,
                .release = seconds * 0.6f, .gain = gain, .lowpassHz = Softened(wave)};
}
Tone Sweep(Wave wave, float fromHz, float toHz, float seconds, float gain = 1.0f, float lowpassHz = 0.0f) {
    return Tone{.wave = wave, .startHz = fromHz, .endHz = toHz, .seconds = seconds, .attack = 0.003f,
                .release = seconds * 0.7f, .gain = gain, .lowpassHz = lowpassHz};
}
Tone Hiss(float lowpassHz, float seconds, float gain, float at = 0.0f, float attack = 0.002f) {
    return Tone{.wave = Wave::Noise, .at = at, .seconds = seconds, .attack = attack, .release = seconds * 0.8f,
                .gain = gain, .lowpassHz = lowpassHz};
}

// A row that varies per play among `takes` takes (see SoundDef::variants).
SoundDef Varied(SoundDef def, int takes) {
    def.variants = takes;
    return def;
}
// A sting: in the key of the scene's tune, with the music stepping back under it.
SoundDef Sting(SoundDef def) {
    def.keyed = true;
    def.ducksMusic = true;
    return def;
}
// Heard, not logged (SoundDef::logged).
SoundDef Unlogged(SoundDef def) {
    def.logged = false;
    return def;
}
// A knock of wood: a short hollow mid tone and a crack of bright noise, the part of an impact
// a phone's speaker can still play (it has nothing under about 300 Hz).
std::vector<Tone> Knock(float hz, float seconds, float gain) {
    return {Tone{.wave = Wave::Triangle, .startHz = hz, .endHz = hz * 0.8f, .seconds = seconds, .attack = 0.001f,
                 .release = seconds * 0.9f, .gain = gain},
            Hiss(4500, seconds * 0.5f, gain * 0.8f, 0.0f, 0.001f)};
}
std::vector<Tone> Joined(std::vector<Tone> a, const std::vector<Tone>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Notes of the fanfare and captions: C major, 4th octave up.
constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, C6 = 1046.5f, A4 = 440.0f, F4 = 349.23f;

// The level flow's sounds, every game's.
void AddFlowSounds(std::vector<SoundDef>& t) {
    t.push_back({"button", {Sweep(Wave::Sine, 1400, 900, 0.05f, 0.6f)}, 0.8f, 2});
    t.push_back({"start", {Note(Wave::Triangle, C5, 0, 0.12f), Note(Wave::Triangle, G5, 0.1f, 0.2f)}, 0.7f, 1});
    // The stings are written in C and played in the key of the scene's tune: up the major chord
    // to a held tonic over its fifth for a win, down to the fourth and a sighing tonic for a loss.
    constexpr float G4 = 392.0f, C4 = 261.63f;
    t.push_back(Sting({"win",
                       {Note(Wave::Square, C5, 0, 0.14f, 0.45f), Note(Wave::Square, E5, 0.13f, 0.14f, 0.45f),
                        Note(Wave::Square, G5, 0.26f, 0.14f, 0.45f), Note(Wave::Square, C6, 0.39f, 0.7f, 0.45f),
                        Note(Wave::Triangle, C5, 0.39f, 0.7f, 0.5f), Note(Wave::Triangle, G4, 0.39f, 0.7f, 0.4f),
                        Note(Wave::Triangle, C4, 0.39f, 0.8f, 0.5f)},
                       0.6f, 1}));
    t.push_back(Sting({"lose",
                       {Note(Wave::Triangle, G4, 0, 0.22f, 0.6f), Note(Wave::Triangle, F4, 0.2f, 0.22f, 0.6f),
                        Tone{.wave = Wave::Triangle, .startHz = C4 * 1.06f, .endHz = C4, .at = 0.4f, .seconds = 0.7f,
                             .attack = 0.01f, .release = 0.45f, .gain = 0.8f, .vibratoHz = 5.0f, .vibratoDepth = 0.015f},
                        Note(Wave::Sine, C4 / 2, 0.4f, 0.7f, 0.4f)},
                       0.6f, 1}));
    t.push_back(Varied({"coin-tick", {Note(Wave::Square, 1900, 0, 0.04f, 0.3f), Note(Wave::Sine, 2850, 0.0f, 0.05f, 0.3f)},
                        0.35f, 2},
                       2));
    t.push_back({"stage", {Note(Wave::Sine, E5, 0, 0.1f), Note(Wave::Sine, G5, 0.07f, 0.2f)}, 0.6f, 2});
    t.push_back({"praise-good", {Note(Wave::Triangle, G5, 0, 0.18f)}, 0.6f, 1});
    t.push_back({"praise-perfect", {Note(Wave::Triangle, E5, 0, 0.1f), Note(Wave::Triangle, C6, 0.08f, 0.22f)}, 0.6f, 1});
    t.push_back({"praise-insane",
                 {Note(Wave::Square, C5, 0, 0.07f, 0.5f), Note(Wave::Square, G5, 0.06f, 0.07f, 0.5f),
                  Note(Wave::Square, C6, 0.12f, 0.25f, 0.5f),
                  Tone{.wave = Wave::Sine, .startHz = 1500, .endHz = 3000, .at = 0.12f, .seconds = 0.25f,
                       .release = 0.2f, .gain = 0.3f, .vibratoHz = 18.0f, .vibratoDepth = 0.05f}},
                 0.6f, 1});
}

// Wood cutting.
void AddWoodCutSounds(std::vector<SoundDef>& t) {
    // Impacts keep their low thump for headphones and carry a knock above it for small speakers.
    t.push_back(Varied({"chop", Joined({Sweep(Wave::Sine, 180, 70, 0.12f, 0.7f), Hiss(2500, 0.06f, 0.6f)}, Knock(520, 0.07f, 0.9f)),
                        0.7f, 4},
                       3));
    t.push_back({"tree-fall",
                 {Hiss(600, 0.6f, 0.5f, 0.0f, 0.2f), Hiss(3500, 0.5f, 0.35f, 0.05f, 0.15f),
                  Tone{.wave = Wave::Saw, .startHz = 170, .endHz = 120, .seconds = 0.5f, .attack = 0.1f, .release = 0.2f,
                       .gain = 0.25f, .lowpassHz = 1500, .vibratoHz = 11.0f, .vibratoDepth = 0.04f},
                  Tone{.wave = Wave::Sine, .startHz = 80, .endHz = 35, .at = 0.55f, .seconds = 0.35f, .release = 0.3f, .gain = 0.8f},
                  Tone{.wave = Wave::Triangle, .startHz = 330, .endHz = 240, .at = 0.55f, .seconds = 0.25f, .attack = 0.001f,
                       .release = 0.22f, .gain = 0.7f},
                  Hiss(3000, 0.2f, 0.6f, 0.55f, 0.001f)},
                 0.7f, 1});
    t.push_back(Varied({"disk-cut", {Sweep(Wave::Saw, 900, 500, 0.15f, 0.4f, 3000), Hiss(5000, 0.12f, 0.4f)}, 0.6f, 4}, 2));
    // The blade through the air, on every tap that swings.
    t.push_back(Unlogged(Varied({"swing", {Hiss(2400, 0.16f, 0.6f, 0.0f, 0.08f), Hiss(900, 0.16f, 0.5f, 0.0f, 0.08f)}, 0.42f, 2}, 3)));
    // The blade meeting the log in the disk phase, whether or not it meets the mark.
    t.push_back(Unlogged(Varied({"strike", Joined({Sweep(Wave::Sine, 160, 90, 0.08f, 0.5f)}, Knock(700, 0.06f, 0.8f)), 0.55f, 4}, 3)));
    t.push_back({"miss",
                 {Tone{.wave = Wave::Sine, .startHz = 300, .endHz = 150, .seconds = 0.35f, .attack = 0.01f,
                       .release = 0.2f, .gain = 0.8f, .vibratoHz = 9.0f, .vibratoDepth = 0.08f}},
                 0.8f, 2});
    t.push_back({"upgrade",
                 {Note(Wave::Triangle, C5, 0, 0.08f), Note(Wave::Triangle, E5, 0.06f, 0.08f),
                  Note(Wave::Triangle, G5, 0.12f, 0.08f), Note(Wave::Sine, C6, 0.18f, 0.25f)},
                 0.7f, 2});
}

// Sheep shearing.
void AddSheepShaveSounds(std::vector<SoundDef>& t) {
    t.push_back({"shear-buzz",
                 {Tone{.wave = Wave::Saw, .startHz = 120, .endHz = 120, .seconds = 0.5f, .attack = 0.0f,
                       .release = 0.0f, .gain = 0.5f, .lowpassHz = 1800, .vibratoHz = 30.0f, .vibratoDepth = 0.01f,
                       .noise = 0.15f}},
                 0.26f, 1, true});
    t.push_back(Varied({"tuft-pop", {Sweep(Wave::Sine, 700, 350, 0.05f, 0.7f), Hiss(3000, 0.03f, 0.3f)}, 0.47f, 4}, 3));
    t.push_back({"bleat",
                 {Tone{.wave = Wave::Saw, .startHz = 420, .endHz = 380, .seconds = 0.6f, .attack = 0.03f,
                       .release = 0.25f, .gain = 0.6f, .lowpassHz = 1400, .vibratoHz = 7.0f, .vibratoDepth = 0.06f}},
                 0.8f, 1});
}

// Fruit throwing.
void AddDropItSounds(std::vector<SoundDef>& t) {
    t.push_back({"pull", {Sweep(Wave::Triangle, 200, 420, 0.25f, 0.5f, 1500)}, 0.42f, 1});
    t.push_back({"whoosh", {Hiss(1800, 0.3f, 0.8f, 0.0f, 0.1f)}, 0.42f, 2});
    t.push_back(Varied({"catch-apple", {Note(Wave::Sine, 880, 0, 0.12f), Sweep(Wave::Sine, 300, 200, 0.06f, 0.6f)}, 0.42f, 4}, 2));
    t.push_back(Varied({"catch-pineapple",
                        {Note(Wave::Triangle, 660, 0, 0.14f), Hiss(4000, 0.05f, 0.4f), Note(Wave::Sine, 990, 0.05f, 0.1f, 0.5f)},
                        0.42f, 4},
                       2));
    t.push_back(Varied({"catch-watermelon", Joined({Sweep(Wave::Sine, 160, 90, 0.2f), Note(Wave::Sine, 440, 0, 0.15f, 0.4f)},
                                                   Knock(380, 0.08f, 0.5f)),
                        0.48f, 4},
                       2));
    t.push_back(Varied({"fruit-break",
                        {Hiss(2500, 0.25f, 0.8f), Sweep(Wave::Sine, 140, 60, 0.15f, 0.5f),
                         Sweep(Wave::Triangle, 420, 260, 0.09f, 0.5f), Hiss(6000, 0.04f, 0.4f)},
                        0.42f, 4},
                       3));
}

// Vegetable growing.
void AddGrowItSounds(std::vector<SoundDef>& t) {
    t.push_back(Varied({"pick-up", {Sweep(Wave::Sine, 400, 800, 0.08f, 0.6f)}, 0.45f, 2}, 2));
    t.push_back(Varied({"drop", {Sweep(Wave::Sine, 500, 200, 0.1f, 0.6f), Hiss(1500, 0.05f, 0.3f)}, 0.45f, 2}, 2));
    // Water from the can: several layers of filtered noise, each swelling at its own slow rate,
    // over five seconds, so the ear finds no pattern in it.
    t.push_back({"pour",
                 {Tone{.wave = Wave::Noise, .seconds = 5.0f, .attack = 0.0f, .release = 0.0f, .gain = 0.5f,
                       .lowpassHz = 900, .tremoloHz = 0.6f, .tremoloDepth = 0.35f},
                  Tone{.wave = Wave::Noise, .seconds = 5.0f, .attack = 0.0f, .release = 0.0f, .gain = 0.25f,
                       .lowpassHz = 2600, .tremoloHz = 3.4f, .tremoloDepth = 0.7f},
                  Tone{.wave = Wave::Noise, .seconds = 5.0f, .attack = 0.0f, .release = 0.0f, .gain = 0.2f,
                       .lowpassHz = 400, .tremoloHz = 1.4f, .tremoloDepth = 0.5f}},
                 0.12f, 1, true});
    t.push_back({"basket-right", {Note(Wave::Triangle, E5, 0, 0.09f), Note(Wave::Triangle, A4 * 2, 0.07f, 0.18f)}, 0.68f, 4});
    t.push_back({"basket-wrong", {Sweep(Wave::Square, 220, 110, 0.18f, 0.5f, 1200), Hiss(800, 0.08f, 0.4f)}, 0.7f, 4});
}

// The rows in the order they always had: the bank numbers the sounds as it finds them (SoundBank.h).
std::vector<SoundDef> MakeTable() {
    std::vector<SoundDef> t;
    AddFlowSounds(t);
    AddWoodCutSounds(t);
    AddSheepShaveSounds(t);
    AddDropItSounds(t);
    AddGrowItSounds(t);
    return t;
}
}  // namespace

const std::vector<SoundDef>& GameSounds() {
    static const std::vector<SoundDef> table = MakeTable();
    return table;
}

std::string_view CatchSound(int fruitKind) {
    static constexpr std::array<std::string_view, 3> sounds = {"catch-apple", "catch-pineapple", "catch-watermelon"};
    return fruitKind >= 0 && fruitKind < static_cast<int>(sounds.size()) ? sounds[static_cast<size_t>(fruitKind)]
                                                                          : sounds[0];
}

std::string_view PraiseSound(int stimulType) {
    switch (stimulType) {
        case 2: return "praise-perfect";
        case 3: return "praise-insane";
        default: return "praise-good";
    }
}
