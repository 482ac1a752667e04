#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// A 16-bit PCM WAV file in AudioFormat, written as it goes; the header's sizes are filled in by
// Close() (or the destructor). Writing never allocates after Open.
class WavWriter {
public:
    // Null, with `error` set, when the file cannot be created.
    static std::unique_ptr<WavWriter> Open(const std::string& path, std::string& error);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // `frames` interleaved stereo frames.
    void Write(const std::int16_t* samples, int frames);
    // False when a write failed on the way (a full disk).
    bool Close();
    std::uint64_t FramesWritten() const { return frames; }

    WavWriter() = default;  // closed; use Open

private:
    std::FILE* file = nullptr;
    std::uint64_t frames = 0;
    bool failed = false;
    char buffer[1 << 16];
};
