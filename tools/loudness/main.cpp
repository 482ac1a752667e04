// homestead-loudness FILE.wav [FROM_S [TO_S]]: how loud a mix of the game is, as a sound
// designer would read it: integrated loudness (BS.1770), peak, and what a phone speaker (a
// 300 Hz high-pass) takes away. For the game's own 48 kHz stereo 16-bit WAVs (--audio-out).

#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: homestead-loudness FILE.wav [FROM_S [TO_S]]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0) {
        std::fprintf(stderr, "homestead-loudness: %s is not a WAV file of the game\n", argv[1]);
        return 2;
    }
    std::vector<std::int16_t> samples((bytes.size() - 44) / 4 * 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    const double from = argc > 2 ? std::atof(argv[2]) : 0.0;
    const double to = argc > 3 ? std::atof(argv[3]) : 1e9;
    const auto first = std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, from) * 48000.0) * 2);
    const auto last = std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, to) * 48000.0) * 2);
    const std::vector<std::int16_t> part(samples.begin() + static_cast<std::ptrdiff_t>(first),
                                         samples.begin() + static_cast<std::ptrdiff_t>(std::max(first, last)));
    int peak = 0;
    std::vector<float> mono(part.size() / 2);
    for (std::size_t i = 0; i < part.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(part[i])));
        mono[i / 2] += static_cast<float>(part[i]) / 65536.0f;
    }
    std::printf("integrated %.1f LUFS  peak %.1f dBFS  300 Hz high-pass loss %.1f dB\n",
                Loudness::Integrated(part, 48000), 20.0 * std::log10(std::max(1, peak) / 32768.0),
                Loudness::HighPassLoss(mono, 48000, 300.0));
    return 0;
}
