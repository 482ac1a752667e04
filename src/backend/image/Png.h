#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An 8-bit RGBA picture, top row first.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    const std::uint8_t* PixelAt(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Writes `image` as a PNG (through a temp file renamed over `path`, so a reader never sees half a
// picture). False, with `error` set, when it cannot.
bool WritePng(const std::string& path, const PixelImage& image, std::string& error);
// Reads any PNG libpng understands into RGBA. False, with `error` set, when it cannot.
bool ReadPng(const std::string& path, PixelImage& image, std::string& error);
