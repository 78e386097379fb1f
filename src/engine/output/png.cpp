#include "engine/output/png.h"

#include <png.h>

#include <stdexcept>

namespace engine {

bool decodePng(const std::string& file, const std::function<std::uint8_t*(int width, int height)>& place) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Both calls free what they used, also when they fail.
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return false;
    image.format = PNG_FORMAT_RGBA;
    std::uint8_t* pixels = place(static_cast<int>(image.width), static_cast<int>(image.height));
    return png_image_finish_read(&image, nullptr, pixels, 0, nullptr) != 0;
}

std::string encodePng(const std::uint8_t* rgb, int width, int height, int pitch) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (png_image_write_get_memory_size(image, size, 0, rgb, pitch, nullptr) == 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb, pitch, nullptr) == 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
