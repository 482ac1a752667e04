/*
 * Checks the PNG writer and reader against each other: a small picture must come back byte for
 * byte, while an empty picture, a folder that does not exist and a file that is not a PNG must
 * each fail with a message.
 */
#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/prefs/PrefsTestFolder.h"
#include "backend/image/Png.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
TEST(PngTest, WhatIsWrittenReadsBackPixelForPixel) {
    PrefsTestFolder folder;
    PixelImage image;
    image.width = 7;
    image.height = 3;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Red changes with the column and green with the row, so a mirrored or flipped picture
            // would not compare equal. The largest value, 6 * 30 = 180, still fits a byte.
            image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 80),
                                                 static_cast<std::uint8_t>(x + y), 255});
        }
    }
    std::string error;
    const std::string path = folder.Path("shot.png");
    ASSERT_TRUE(WritePng(path, image, error)) << error;
    EXPECT_TRUE(folder.Names().count("shot.png.part") == 0);
    PixelImage back;
    ASSERT_TRUE(ReadPng(path, back, error)) << error;
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgba, image.rgba);  // top row first both ways
}

TEST(PngTest, FailuresAreReportedNotWritten) {
    PrefsTestFolder folder;
    std::string error;
    PixelImage empty;
    EXPECT_FALSE(WritePng(folder.Path("a.png"), empty, error));
    EXPECT_FALSE(error.empty());

    PixelImage one;
    one.width = one.height = 1;
    one.rgba = {1, 2, 3, 255};
    error.clear();
    EXPECT_FALSE(WritePng(folder.Path("missing-folder/a.png"), one, error));
    EXPECT_FALSE(error.empty());

    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // ReadPng opens it.
    std::ofstream(folder.Path("fake.png")) << "not a picture";
    PixelImage read;
    error.clear();
    EXPECT_FALSE(ReadPng(folder.Path("fake.png"), read, error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos);
}
}  // namespace

#endif
