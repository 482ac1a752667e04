/*
 * Reads a whole WAV file into memory and unpacks it, so that tests can compare a written file with
 * what went in. The reader accepts one layout only, a 44-byte header with the samples straight
 * after it, and reports anything else through the ok flag.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A 16-bit PCM WAV file as the tests read it back: the header's fields and the samples.
struct WavFile {
    bool ok = false;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    std::vector<std::int16_t> samples;

    int Peak() const {
        int peak = 0;
        for (const std::int16_t s : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        return peak;
    }
    bool Silent() const { return Peak() == 0; }
};

inline WavFile ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WavFile wav;
    // The length is tested first, so the fixed offsets after it are in range. A file that cannot
    // be opened reads as empty and leaves here with ok still false.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        bytes.compare(36, 4, "data") != 0) {
        return wav;
    }
    // Low byte first. The casts to unsigned char stop bytes from 0x80 up being sign-extended: 0x80
    // then 0xBB gives 0xBB80, 48000.
    const auto u16 = [&](size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    const auto u32 = [&](size_t at) { return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16; };
    wav.channels = u16(22);
    wav.sampleRate = static_cast<int>(u32(24));
    wav.bitsPerSample = u16(34);
    wav.dataBytes = u32(40);
    // Format 1 is plain PCM, and both stored sizes must agree with the real file length. With 24
    // bytes of samples the file is 68 bytes, the data size 24 and the RIFF size 60.
    wav.ok = u16(20) == 1 && wav.dataBytes == bytes.size() - 44 && u32(4) == bytes.size() - 8;
    // Sized from the file, not from the header's claim, so the copy stays within the bytes read
    // even when ok is false.
    wav.samples.resize((bytes.size() - 44) / 2);
    std::memcpy(wav.samples.data(), bytes.data() + 44, wav.samples.size() * 2);
    return wav;
}
