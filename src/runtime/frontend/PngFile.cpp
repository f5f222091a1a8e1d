/*
 * Converts between RgbaImage and PNG files through stb. Write encodes the whole picture in memory
 * before it touches the disk, so an encoding failure leaves no file to clean up. Both directions
 * report a failure's reason through the same helper.
 */
#include "runtime/frontend/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace rt {

namespace {
// stb hands over the encoded bytes in pieces; `context` is the vector passed to the encoder, and
// each piece goes on its end.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Returns false in every case, so that Write can fail in a single return statement; `error` may be
// null.
bool Fail(std::string* error, std::string reason) {
    if (error)
        *error = std::move(reason);
    return false;
}
}  // namespace

bool PngFile::Write(const std::string& path, const RgbaImage& image, std::string* error) {
    // The encoder reads width * height * 4 bytes: a 2x3 picture must bring exactly 24, or it would
    // read past the buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return Fail(error, "cannot write '" + path + "': the picture has no pixels");
    std::vector<unsigned char> encoded;
    if (!stbi_write_png_to_func(AppendBytes, &encoded, image.width, image.height, 4,
                                image.pixels.data(), image.width * 4))
        return Fail(error, "cannot encode the picture for '" + path + "'");

    std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return Fail(error, "cannot write '" + path + "': " + std::strerror(errno));
    bool written = std::fwrite(encoded.data(), 1, encoded.size(), file) == encoded.size();
    // fclose stands first so that it runs even after a short write; it flushes buffered bytes, so
    // a full disk may show only here.
    written = (std::fclose(file) == 0) && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before std::remove, which may change errno.
        std::string reason = std::strerror(errno);
        std::remove(temporary.c_str());
        return Fail(error, "cannot write '" + path + "': " + reason);
    }
    return true;
}

std::optional<RgbaImage> PngFile::Read(const std::string& path, std::string* error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which fixes the size copied below.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        Fail(error, "cannot read '" + path + "': " + stbi_failure_reason());
        return std::nullopt;
    }
    RgbaImage image{width, height,
                    std::vector<uint8_t>(data, data + static_cast<size_t>(width) * height * 4)};
    stbi_image_free(data);
    return image;
}

}  // namespace rt
