// The WAV file of --audio-out as any player reads it.

#include "engine/audio/WavFile.h"
#include "engine/audio/WavWriter.h"
#include "engine/prefs/PrefsTestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
TEST(WavWriterTest, WritesAHeaderThatMatchesItsSamples) {
    PrefsTestFolder folder;
    const std::string path = folder.Path("out.wav");
    std::string error;
    auto wav = WavWriter::Open(path, error);
    ASSERT_TRUE(wav) << error;
    const std::vector<std::int16_t> samples = {1, -1, 32767, -32768, 0, 5};
    wav->Write(samples.data(), 3);
    // The count is in stereo frames, so each call writes all six values. Writing twice shows that
    // the second block follows the first and that the header counts both.
    wav->Write(samples.data(), 3);
    EXPECT_TRUE(wav->Close());
    // Read only after Close, when the file is complete.
    const WavFile read = ReadWav(path);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.channels, 2);
    EXPECT_EQ(read.sampleRate, 48000);
    EXPECT_EQ(read.bitsPerSample, 16);
    EXPECT_EQ(read.samples.size(), 12u);
    EXPECT_EQ(read.samples[2], 32767);
    // Index 9 is the fourth value of the second block: 9 - 6 = 3, which holds -32768.
    EXPECT_EQ(read.samples[9], -32768);

    EXPECT_FALSE(WavWriter::Open(folder.Path("no/such/folder/out.wav"), error));
    EXPECT_NE(error.find("cannot write the sound file"), std::string::npos) << error;
}
}  // namespace
