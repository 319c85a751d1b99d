/*
 * Holds a picture's pixels and converts them from and to image files. Decoding and encoding both
 * flip the rows, because files begin at the top and the texture at the bottom. Changes of size go
 * through SetSize, which drops the old pixels and raises the version, by which users of the pixels
 * can notice a change.
 */
#include "engine/assets/Texture.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr int channels = 4;

/// Image files run from the top down.
void FlipRows(std::span<ByteColor> pixels, int width) {
    // Swaps rows from both ends inwards, and stops when fewer than two are left; a middle row
    // stays where it is.
    for (auto low = pixels.begin(), high = pixels.end(); high - low >= 2 * width; low += width)
        std::swap_ranges(low, low + width, high -= width);
}

std::vector<ByteColor> FromTheTop(const Texture& texture) {
    if (texture.Pixels().empty()) throw Error("the texture {} has no pixels", texture.GetName());
    std::vector<ByteColor> rows(texture.Pixels().begin(), texture.Pixels().end());
    FlipRows(rows, texture.GetWidth());
    return rows;
}

// The writers hand over the file piece by piece, with the string as their context pointer.
void Append(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

using Image = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

/// Null unless the bytes are a PNG or JPEG image of at most `Texture::largestSide` a side.
Image DecodeImage(std::string_view bytes, int& across, int& down) {
    Image none(nullptr, &stbi_image_free);
    if (bytes.size() > INT_MAX || !(bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8"))) return none;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    // The header gives the size before anything is decoded, so an image that is too large costs no
    // memory for its pixels.
    if (!stbi_info_from_memory(data, size, &across, &down, nullptr) || std::max(across, down) > Texture::largestSide)
        return none;
    return {stbi_load_from_memory(data, size, &across, &down, nullptr, channels), &stbi_image_free};
}

}  // namespace

Texture::Texture(int width, int height) { Resize(Clamp(width, 1, largestSide), Clamp(height, 1, largestSide)); }

bool Texture::Decode(std::string_view bytes) {
    int across = 0, down = 0;
    // Decoded in full before the texture is touched, so that a failure leaves it as it was.
    const Image image = DecodeImage(bytes, across, down);
    if (!image) return false;

    Resize(across, down);
    // Needs ByteColor to be four bytes in the order red, green, blue, alpha.
    std::memcpy(pixels.data(), image.get(), pixels.size() * sizeof(ByteColor));
    FlipRows(pixels, width);
    return true;
}

bool Texture::Decodes(std::string_view bytes) {
    int across = 0, down = 0;
    return DecodeImage(bytes, across, down) != nullptr;
}

std::string Texture::EncodeJpeg(int quality) const {
    std::string bytes;
    stbi_write_jpg_to_func(&Append, &bytes, width, height, channels, FromTheTop(*this).data(), quality);
    return bytes;
}

std::string Texture::EncodePng() const {
    std::string bytes;
    stbi_write_png_to_func(&Append, &bytes, width, height, channels, FromTheTop(*this).data(), width * channels);
    return bytes;
}

// The version rises when the span is handed out, not when it is written to. Ask again for each
// round of changes, and do not keep the span across a change of size.
std::span<ByteColor> Texture::EditPixels() {
    ++version;
    return pixels;
}

void Texture::SetSize(int newWidth, int newHeight) {
    if (std::min(newWidth, newHeight) < 1 || std::max(newWidth, newHeight) > largestSide)
        throw Error("a texture cannot be {} by {}", newWidth, newHeight);
    width = newWidth;
    height = newHeight;
    DropData();
}

void Texture::Resize(int newWidth, int newHeight) {
    SetSize(newWidth, newHeight);
    // SetSize has emptied the vector, so all pixels start from the default and none of the old
    // ones remain.
    pixels.resize(static_cast<std::size_t>(width) * height);
}

Color Texture::GetPixel(int x, int y) const {
    return pixels.empty() ? Color::clear : ToColor(pixels[Clamp(y, 0, height - 1) * width + Clamp(x, 0, width - 1)]);
}

void Texture::DropData() {
    // Assigning a new vector gives the memory back; clear() would keep it.
    pixels = std::vector<ByteColor>();
    ++version;
}

Object& Texture::Clone() const {
    auto& copy = static_cast<Texture&>(Object::Clone());
    // The size comes first, because SetSize drops the pixels of the copy.
    copy.SetSize(width, height);
    copy.pixels = pixels;
    return copy;
}

}  // namespace Engine
