/*
 * Builds an image as one quad, as up to nine slices, as a grid of tiles, or as a part filled along
 * an axis or by a sweep. Each way cuts a box in canvas units together with a matching box of
 * texture coordinates. The override sprite, while there is one, is drawn and measured in place of
 * the image's own. Without any sprite, sliced and tiled images become one plain quad, while a fill
 * still works.
 */
#include "engine/widgets/Image.h"

#include <algorithm>

namespace Engine {
namespace {

/// A sprite of this density is shown at one unit to the pixel.
constexpr float referencePixelsPerUnit = 100;

/// Beyond this, tiles grow rather than multiply.
constexpr float mostTilesAcross = 128;

/// The part of `whole` that `share` is of the unit square.
Rect PartOf(Rect whole, Rect share) {
    return {whole.x + whole.width * share.x, whole.y + whole.height * share.y, whole.width * share.width,
            whole.height * share.height};
}

/// The four lines that cut a span into its two borders and its middle. Borders that do not fit shrink.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder) {
    const float both = firstBorder + lastBorder;
    // Borders of 30 and 10 in a length of 20 are scaled by 0.5 to 15 and 5, and the middle
    // vanishes. The second test keeps a sum of 0 from being divided by.
    const float scale = both > length && both > 0 ? std::max(length, 0.0f) / both : 1;
    return {start, start + firstBorder * scale, start + length - lastBorder * scale, start + length};
}

/// A fan from the centre, with a blade between each two corners that the sweep passes.
void AddSweep(VertexStream& stream, Rect box, Rect uv, ByteColor color, float turns, bool reversed) {
    const auto add = [&](Vec2 share) {
        stream.AddVertex({ToVec3(box.Min() + box.Size() * share), color, uv.Min() + uv.Size() * share});
    };
    const auto addRim = [&](float turn) {
        const Vec2 direction{std::sin(turn * 2 * pi) * (reversed ? -1.0f : 1.0f), std::cos(turn * 2 * pi)};
        // Dividing by the larger part moves the point from a circle out to the edge of the square:
        // at an eighth of a turn, (0.71, 0.71) becomes an offset of (0.5, 0.5), which is the
        // corner. Turn 0 is the middle of the top, and turns run clockwise unless reversed.
        add(Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    add({0.5f, 0.5f});
    // The corners passed need points of their own, or a straight edge would cut them off. A sweep
    // of 0.25 has rim points at 0, 0.125 and 0.25, and so two triangles.
    for (const float turn : {0.0f, 0.125f, 0.375f, 0.625f, 0.875f})
        if (turn < turns) addRim(turn);
    addRim(turns);
    // The indices count from 0 with the centre first, so the stream must be empty when the fan
    // begins.
    for (int rim = 2; rim < stream.GetVertexCount(); ++rim) stream.AddTriangle(0, rim - 1, rim);
}

}  // namespace

void Image::SetSprite(Ref<Sprite> value) {
    ownSprite = value;
    // Sends the present override through again, so that one place chooses between the two sprites.
    // While an override is set, the new sprite stays hidden behind it.
    SetOverrideSprite(overrideSprite);
}

void Image::SetOverrideSprite(Ref<Sprite> value) {
    overrideSprite = value;
    if (!value) value = ownSprite;
    sprite = value;
    SetVerticesDirty();
    RequestLayoutOf(GetObject());
}

// Needs a sprite. At 50 pixels per unit the result is 2, so 40 pixels take up 80 units.
float Image::GetUnitsPerPixel() const {
    return sprite->pixelsPerUnit > 0 ? referencePixelsPerUnit / sprite->pixelsPerUnit : 1;
}

Vec2 Image::GetNativeSize() const { return sprite ? sprite->rect.Size() * GetUnitsPerPixel() : Vec2{}; }

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& own = GetRectTransform();
    // With both anchors at one point, the size delta is the whole size; between stretched anchors
    // it would be added to the distance between them.
    own.SetAnchorMax(own.GetAnchorMin());
    own.SetSizeDelta(GetNativeSize());
}

Rect Image::GetInnerUv() const {
    if (!sprite) return {};
    const Vec2 size = sprite->texture ? Sprite::WholeOf(*sprite->texture).Size() : Vec2{1, 1};
    const auto [left, bottom, right, top] = sprite->border;
    const Rect outer = sprite->rect;
    return {(outer.x + left) / size.x, (outer.y + bottom) / size.y, (outer.width - left - right) / size.x,
            (outer.height - bottom - top) / size.y};
}

Rect Image::GetFittedBox() const {
    const Rect box = GetRectTransform().GetRect();
    const Vec2 native = GetNativeSize();
    if (!preserveAspect || !(native.x > 0 && native.y > 0)) return box;
    // The smaller ratio makes both sides fit: 200 by 100 in a box of 100 by 100 becomes 100 by 50.
    // The pivot is the origin of the box, so with a pivot in the middle the result starts at (-50,
    // -25).
    const Vec2 size = native * std::min(box.width / native.x, box.height / native.y);
    const Vec2 min = -size * GetRectTransform().GetPivot();
    return {min.x, min.y, size.x, size.y};
}

void Image::BuildVertices(VertexStream& stream) {
    const Rect uv = sprite ? sprite->GetUvRect() : Rect{0, 0, 1, 1};
    if (imageType == ImageType::Filled) return BuildFilled(stream, uv);
    if (sprite && imageType == ImageType::Sliced) return BuildSliced(stream);
    if (sprite && imageType == ImageType::Tiled) return BuildTiled(stream);
    stream.AddQuad(GetFittedBox(), uv, ToByteColor(GetColor()));
}

void Image::BuildSliced(VertexStream& stream) const {
    const Rect box = GetRectTransform().GetRect(), outer = sprite->GetUvRect(), inner = GetInnerUv();
    const Vec4 border = sprite->border * GetUnitsPerPixel();
    // Borders that do not fit shrink here but stay whole in the texture lines below, so tight
    // corners are squeezed and not cropped.
    const auto xs = Cuts(box.x, box.width, border.x, border.z), ys = Cuts(box.y, box.height, border.y, border.w);
    const std::array us{outer.x, inner.x, inner.Max().x, outer.Max().x};
    const std::array vs{outer.y, inner.y, inner.Max().y, outer.Max().y};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& across, const auto& up) {
                return Rect{across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
            };
            // Pieces without area are left out, so a sprite without borders comes down to the
            // middle quad.
            if (const Rect piece = cell(xs, ys); piece.width > 0 && piece.height > 0)
                stream.AddQuad(piece, cell(us, vs), ToByteColor(GetColor()));
        }
    }
}

void Image::BuildTiled(VertexStream& stream) const {
    const Rect box = GetRectTransform().GetRect();
    const Vec2 native = GetNativeSize();
    if (!(box.width > 0 && box.height > 0 && native.x > 0 && native.y > 0)) return;
    // The count keeps its fraction, which crops the last tile: a width of 250 with tiles of 100
    // gives 2.5, so three columns, the third showing half the sprite. At the limit, each of the
    // 128 tiles stretches to its share of the box.
    const Vec2 count{std::min(box.width / native.x, mostTilesAcross), std::min(box.height / native.y, mostTilesAcross)};
    for (int row = 0; row < CeilToInt(count.y); ++row) {
        for (int column = 0; column < CeilToInt(count.x); ++column) {
            const Vec2 at{static_cast<float>(column), static_cast<float>(row)};
            const Vec2 shown{std::min(count.x - at.x, 1.0f), std::min(count.y - at.y, 1.0f)};
            stream.AddQuad(PartOf(box, {at.x / count.x, at.y / count.y, shown.x / count.x, shown.y / count.y}),
                           PartOf(sprite->GetUvRect(), {0, 0, shown.x, shown.y}), ToByteColor(GetColor()));
        }
    }
}

void Image::BuildFilled(VertexStream& stream, Rect uv) const {
    if (fillAmount == 0) return;
    const ByteColor tint = ToByteColor(GetColor());
    if (fillMethod == FillMethod::Radial) return AddSweep(stream, GetFittedBox(), uv, tint, fillAmount, fillReversed);
    // A reversed fill grows from the far end: an amount of 0.3 covers 0.7 to 1.
    const float start = fillReversed ? 1 - fillAmount : 0;
    const Rect share =
        fillMethod == FillMethod::Vertical ? Rect{0, start, 1, fillAmount} : Rect{start, 0, fillAmount, 1};
    // One share cuts both the box and the texture, so the picture is uncovered in place and not
    // squeezed into the filled part.
    stream.AddQuad(PartOf(GetFittedBox(), share), PartOf(uv, share), tint);
}

}  // namespace Engine
