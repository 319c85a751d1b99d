#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/types/Object.h"

namespace Engine {

/// A picture in memory. Rows run from the bottom up, as texture coordinates do.
class Texture : public Object {
public:
    static constexpr int largestSide = 8192;

    /// White.
    explicit Texture(int width = 1, int height = 1);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    /// Becomes the PNG or JPEG image, with its size. False, and unchanged, when the bytes are neither.
    bool Decode(std::string_view bytes);

    /// Whether the bytes decode as `Decode` would take them. Makes no texture, and so is safe on any thread.
    static bool Decodes(std::string_view bytes);
    std::string EncodeJpeg(int quality = 75) const;
    std::string EncodePng() const;

    /// Empty once the data has been dropped.
    std::span<const ByteColor> Pixels() const { return pixels; }
    std::span<ByteColor> EditPixels();
    void Resize(int newWidth, int newHeight);

    /// Coordinates are clamped.
    Color GetPixel(int x, int y) const;

    /// Frees the pixels. The texture stays a valid object of the same size.
    void DropData();

    /// Keeps the image file, so that the texture can still be drawn after its data has been dropped.
    void KeepSource(std::string bytes) { source = std::move(bytes); }
    const std::string& GetSource() const { return source; }

    /// Differs after every change of the pixels.
    std::uint32_t GetVersion() const { return version; }

    Object& Clone() const override;

    bool repeats = false;
    bool smooth = true;

protected:
    /// For a texture whose pixels live elsewhere.
    void SetSize(int newWidth, int newHeight);

private:
    int width = 0;
    int height = 0;
    std::uint32_t version = 0;
    std::vector<ByteColor> pixels;
    std::string source;
};

}  // namespace Engine
