/*
 * Streams 16-bit samples to a WAV file whose length is unknown until the end. Open writes a header
 * with zero sizes to reserve its 44 bytes, Write appends and counts frames, and Close goes back to
 * overwrite the header with the real sizes. A failure at any step sticks in one flag, which Close
 * reports.
 */
#include "engine/audio/WavWriter.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {
constexpr int BytesPerFrame = AudioFormat::Channels * 2;
constexpr int HeaderBytes = 44;

// Lowest byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void Put32(unsigned char* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<unsigned char>(v >> (8 * i));
    }
}
void Put16(unsigned char* at, std::uint16_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}

std::array<unsigned char, HeaderBytes> Header(std::uint64_t frames) {
    // The sizes saturate: a run longer than a WAV can say (about 6 hours) still has a readable file.
    const std::uint64_t data = std::min<std::uint64_t>(frames * BytesPerFrame, 0xffffffffu - HeaderBytes);
    std::array<unsigned char, HeaderBytes> h{};
    std::memcpy(&h[0], "RIFF", 4);
    // This size leaves out the first 8 bytes of the file: 1000 stereo frames are 4000 data bytes,
    // so 4036 goes here. The cap above keeps the sum within 32 bits.
    Put32(&h[4], static_cast<std::uint32_t>(data + HeaderBytes - 8));
    std::memcpy(&h[8], "WAVEfmt ", 8);
    Put32(&h[16], 16);
    Put16(&h[20], 1);  // PCM
    Put16(&h[22], AudioFormat::Channels);
    Put32(&h[24], AudioFormat::SampleRate);
    Put32(&h[28], AudioFormat::SampleRate * BytesPerFrame);
    Put16(&h[32], BytesPerFrame);
    Put16(&h[34], 16);
    std::memcpy(&h[36], "data", 4);
    Put32(&h[40], static_cast<std::uint32_t>(data));
    return h;
}
}  // namespace

std::unique_ptr<WavWriter> WavWriter::Open(const std::string& path, std::string& error) {
    auto writer = std::make_unique<WavWriter>();
    writer->file = std::fopen(path.c_str(), "wb");
    if (writer->file == nullptr) {
        error = "cannot write the sound file " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // setvbuf has to come before the first write. The buffer lives in the writer, so the file must
    // be closed before the object goes, which the destructor sees to.
    std::setvbuf(writer->file, writer->buffer, _IOFBF, sizeof(writer->buffer));
    const auto header = Header(0);
    writer->failed = std::fwrite(header.data(), 1, header.size(), writer->file) != header.size();
    return writer;
}

WavWriter::~WavWriter() { Close(); }

void WavWriter::Write(const std::int16_t* samples, int count) {
    if (file == nullptr || count <= 0) {
        return;
    }
    // Little-endian on disk, as the machines this builds on are.
    const auto n = static_cast<size_t>(count) * AudioFormat::Channels;
    // After one failure nothing more is written, though frames still counts.
    failed = failed || std::fwrite(samples, sizeof(std::int16_t), n, file) != n;
    frames += static_cast<std::uint64_t>(count);
}

bool WavWriter::Close() {
    if (file == nullptr) {
        return !failed;
    }
    const auto header = Header(frames);
    failed = failed || std::fseek(file, 0, SEEK_SET) != 0 ||
             std::fwrite(header.data(), 1, header.size(), file) != header.size();
    // fclose stands first so that it runs even after a failure; it also flushes the buffer, so a
    // full disk may show only here.
    failed = std::fclose(file) != 0 || failed;
    file = nullptr;
    return !failed;
}
