/*
 * Draws an image as a disc of triangles around its centre, with the first part of the rim in the
 * widget's colour and the rest grey. The same pass stores the rim's points when exact hits are
 * asked for, and the hit test runs against them.
 */
#include "luabridge/images/RawCircleImage.h"

using namespace Engine;

bool RawCircleImage::TakeOutsideChange() {
    const std::tuple now{segements, showPercent, accurateRaycast};
    return std::exchange(builtWith, now) != now;
}

void RawCircleImage::BuildVertices(VertexStream& stream) {
    constexpr int mostSegments = 65000;
    // Cleared before the early return, so a box of no size leaves no old rim to hit.
    _vertexList.clear();
    const Rect box = GetRectTransform().GetRect(), uv = GetInnerUv();
    if (segements < 1 || box.width == 0 || box.height == 0) return;

    const int count = std::min(segements, mostSegments);
    const float shown = showPercent > 0 ? Clamp01(showPercent) : 0;
    // One more point than segments, to close the last one: half of 100 segments colours points 0
    // to 50.
    const int fill = shown == 0 ? 0 : ToInt(shown * static_cast<float>(count)) + 1;
    const auto shade = static_cast<std::uint8_t>(Lerp<float>(GRAY_COLOR.r, 255, shown));
    stream.AddVertex({ToVec3(box.Center()), {shade, shade, shade, 255}, uv.Center()});

    const Vec2 uvScale{uv.width / box.width, uv.height / box.height};
    float angle = 0;
    for (int i = 0; i <= count; ++i) {
        // Only the width sets the radius, so the disc stays round in an oblong box.
        const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * (box.width / 2);
        stream.AddVertex({ToVec3(box.Center() + offset), i < fill ? ToByteColor(GetColor()) : GRAY_COLOR,
                          uv.Center() + offset * uvScale});
        if (accurateRaycast) _vertexList.push_back(box.Center() + offset);
        angle += 2 * pi / static_cast<float>(count);
    }
    for (int i = 1; i <= count; ++i) stream.AddTriangle(i, 0, i % count + 1);
}

bool RawCircleImage::IsHitAt(Vec2 screenPoint, const Camera* camera) {
    if (!accurateRaycast) return Image::IsHitAt(screenPoint, camera);
    // A point that cannot be placed on the widget's plane is taken as its origin.
    const Vec2 point = GetRectTransform().ScreenToLocal(screenPoint, camera).value_or(Vec2{});
    GetVertices();

    // A ray to the right crosses the rim an odd number of times from within.
    bool inside = false;
    for (std::size_t i = 0; i < _vertexList.size(); ++i) {
        const Vec2 a = _vertexList[i], b = _vertexList[(i + 1) % _vertexList.size()];
        // The ends lie on different sides of the point's height, so the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < b.x + (a.x - b.x) * (point.y - b.y) / (a.y - b.y))
            inside = !inside;
    }
    return inside;
}
