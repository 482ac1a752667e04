/*
 * Writes and reads 8-bit RGBA pictures with libpng. Both directions give libpng the caller's error
 * string and a pair of callbacks; a failure inside the library stores its message there and jumps
 * back to the setjmp in WriteStream or ReadPng, which frees the libpng structs and returns false.
 * Writing goes to a neighbouring temp file that takes the final name only once it is complete.
 */
#include "backend/image/Png.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports failures by longjmp; these hand the message back before the jump.
void OnPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error != nullptr) {
        *error = message;
    }
    // libpng requires that its error handler does not return, so control goes back to the latest
    // setjmp.
    png_longjmp(png, 1);
}
// Replaces libpng's default handler, which prints warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

bool WriteStream(std::FILE* file, const PixelImage& image, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    if (png == nullptr) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Built before setjmp, so a jump back lands while the vector is still alive and the return
    // destroys it normally.
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // libpng's row type is not const, but writing only reads the pixels.
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.PixelAt(0, y));
    }
    // setjmp returns 0 when first called and nonzero when OnPngError jumps here, so this branch
    // also handles any failure in the calls below.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        return false;
    }
    {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 6);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool WritePng(const std::string& path, const PixelImage& image, std::string& error) {
    // A 2 by 3 picture needs 2 * 3 * 4 = 24 bytes; fewer would let the row pointers run past the
    // end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        error = "the picture has no pixels or the wrong number of them";
        return false;
    }
    // Beside the target, so the rename normally stays within one file system.
    const std::string temp = path + ".part";
    {
        File file(std::fopen(temp.c_str(), "wb"));
        if (!file) {
            error = "cannot write " + temp;
            return false;
        }
        if (!WriteStream(file.get(), image, error) || std::fflush(file.get()) != 0) {
            // Closed before removal, because Windows does not delete a file that is open this way.
            file.reset();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    // The inner scope has closed the file by now, so the complete data is under the temp name.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        error = "cannot write " + path + ": " + ec.message();
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, PixelImage& image, std::string& error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    png_byte signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        error = path + " is not a PNG file";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    if (png == nullptr) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        return false;
    }
    {
        png_init_io(png, file.get());
        // The signature check has already consumed these 8 bytes, so libpng must not look for them
        // again.
        png_set_sig_bytes(png, sizeof signature);
        png_read_info(png, info);
        // Whatever the file holds, hand back 8-bit RGBA.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        // Pictures without alpha get an opaque one after the blue byte; those that have alpha keep
        // it.
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        // Has to follow the transforms: it fixes the row layout at four bytes a pixel, which the
        // buffer below assumes.
        png_read_update_info(png, info);
        image.width = static_cast<int>(png_get_image_width(png, info));
        image.height = static_cast<int>(png_get_image_height(png, info));
        image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
        rows.resize(static_cast<size_t>(image.height));
        for (int y = 0; y < image.height; ++y) {
            // The rows point straight into `rgba`, so it must not be resized until reading ends.
            // In a picture 5 wide, row 2 starts at byte 2 * 5 * 4 = 40.
            rows[static_cast<size_t>(y)] = &image.rgba[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4];
        }
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}
