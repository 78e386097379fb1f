/*
 * Reads PNG files into RGBA pixels, whole or row by row, and encodes RGB pixels as a PNG in
 * memory. `decodePng` takes whatever form libpng can convert, into a buffer that the caller
 * provides once the size is known. `decodePngRows` holds a single row at a time but takes only
 * plain 8-bit files. Decoding reports failure by returning false, encoding by throwing.
 */
#include "engine/output/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

// `place` is called once the header is read, and must return room for width * height * 4 bytes, as
// the rows are written without gaps. When false comes after that call, the buffer may be partly
// filled.
bool decodePng(const std::string& file, const std::function<std::uint8_t*(int width, int height)>& place) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Both calls free what they used, also when they fail.
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return false;
    image.format = PNG_FORMAT_RGBA;
    std::uint8_t* pixels = place(static_cast<int>(image.width), static_cast<int>(image.height));
    return png_image_finish_read(&image, nullptr, pixels, 0, nullptr) != 0;
}

namespace {

// Made by the caller of `readRows`, outside the reach of the jump, so its destructor runs after an
// error as well. `png` must be declared before `info`, which is created from it.
struct Reader {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

/// libpng leaves by a long jump: nothing that needs destroying is made between here and there.
bool readRows(Reader& reader, std::FILE* file, std::vector<std::uint8_t>& line,
              const std::function<bool(int width, int height)>& begin,
              const std::function<bool(const std::uint8_t* rgba)>& row) {
    png_structp png = reader.png;
    png_infop info = reader.info;
    // Returns 0 at first; an error in a libpng call below comes back here with another value. So
    // it has to stand before them.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    // Any other form the whole-picture reader converts, by its gamma and colour space among others.
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM | PNG_INFO_tRNS) != 0)
        return false;
    // Opaque alpha makes three bytes a pixel four, so `row` gets RGBA for both types. The update
    // after it makes the row size below count the added byte.
    if (type == PNG_COLOR_TYPE_RGB) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) return false;
    if (!begin(static_cast<int>(width), static_cast<int>(height))) return false;
    line.resize(std::size_t{width} * 4);
    // The same line is filled again for each row, so `row` must copy what it wants to keep. After
    // a false from here on, the rows already handed over are an unfinished picture.
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, line.data(), nullptr);
        if (!row(line.data())) return false;
    }
    return true;
}

}  // namespace

bool decodePngRows(const std::string& file, const std::function<bool(int width, int height)>& begin,
                   const std::function<bool(const std::uint8_t* rgba)>& row) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(std::fopen(file.c_str(), "rb"), std::fclose);
    Reader reader;
    if (!opened || !reader.info) return false;
    std::vector<std::uint8_t> line;
    return readRows(reader, opened.get(), line, begin, row);
}

std::string encodePng(const std::uint8_t* rgb, int width, int height, int pitch) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no memory to write to, this pass only measures; the second one writes. `pitch` is the
    // distance between rows in bytes: at least 1920 for a width of 640.
    if (png_image_write_get_memory_size(image, size, 0, rgb, pitch, nullptr) == 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb, pitch, nullptr) == 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
