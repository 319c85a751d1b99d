/*
 * Rebuilds a text's mesh with larger triangles and hands the outline's colour and width to the
 * material. Creation asks the canvas for the extra channels and marks the mesh dirty; each rebuild
 * then copies the triangles out, grows them and puts them back. Nothing is changed until a canvas
 * has been found, and a rebuild without one schedules another try. The label and its material are
 * fetched through one lazy accessor, so the methods work in whichever order they are first called.
 */
#include "luabridge/outline/OutlineCustom.h"

#include <algorithm>

#include "content/shaders/ShaderManager.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextLabel.h"

using namespace Engine;

namespace {

constexpr std::string_view colorProperty = "_OutlineColor", widthProperty = "_OutlineWidth";
constexpr std::string_view retryKey = "refreshStart";
constexpr float retryDelay = 0.1f;

// Until the shader manager has finished its initialisation, the shader is loaded directly from the
// resources.
Shader* FindShader() {
    const auto* shaders = BaseBehaviour::shaderMgr();
    if (shaders && shaders->bHadInit) return shaders->GetShader("Velmor/OutlineCustom");
    return Resources::Load<Shader>("Shaders/OutlineCustom");
}

Vec2 Min(Vec2 a, Vec2 b, Vec2 c) { return {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})}; }
Vec2 Max(Vec2 a, Vec2 b, Vec2 c) { return {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}; }

/// A side of a triangle, in the widget and in the texture.
struct Edge {
    Edge(const WidgetVertex& from, const WidgetVertex& to)
        : span(ToVec2(to.position - from.position)), uv(to.uv0 - from.uv0) {}

    // 1 for a horizontal edge and 0 for a vertical one, whichever way the edge runs.
    float Flatness() const { return std::abs(Normalized(span).x); }

    /// How the texture coordinate changes with one unit along the edge, towards the growing end of `axis`.
    Vec2 UvPerUnit(float Vec2::* axis) const { return uv / Length(span) * (span.*axis > 0 ? 1.0f : -1.0f); }

    Vec2 span, uv;
};

// Moves a corner away from the centre and its texture coordinate in proportion, so the glyph keeps
// its scale. With an across edge 10 long that spans 0.2 in u, a width of 1 moves a right-hand
// corner by 1 and its u by 0.02.
void SetNewPosAndUV(WidgetVertex& vertex, float width, Vec2 center, const Edge& across, const Edge& upright) {
    const Vec2 shift{vertex.position.x > center.x ? width : -width, vertex.position.y > center.y ? width : -width};
    vertex.position += ToVec3(shift);
    vertex.uv0 += across.UvPerUnit(&Vec2::x) * shift.x;
    vertex.uv0 += upright.UvPerUnit(&Vec2::y) * shift.y;
}

}  // namespace

void OutlineCustom::AddChannels(Canvas& canvas) { canvas.shaderChannels |= Canvas::Uv1 | Canvas::Uv2; }

void OutlineCustom::OnCreate() {
    InitCanvasChannel(false);
    refreshStart();
}

void OutlineCustom::Dismantle() {
    MeshEffect::Dismantle();
    // `GetText` created this material for this component alone, so it goes with it.
    Destroy(material);
}

TextLabel& OutlineCustom::GetText() {
    // The search for the shader and the assignment of the material happen only in the call that
    // first finds the label.
    if (mText) return *mText;
    mText = GetObject().RequireComponent<TextLabel>();
    if (Shader* shader = material ? nullptr : FindShader()) material = Create<Material>(shader);
    if (material) mText->SetMaterial(material);
    return *mText;
}

void OutlineCustom::InitCanvasChannel(bool bCheck) {
    const Graphic* graphic = GetGraphic();
    if (!graphic) return;
    if (Canvas* canvas = graphic->GetCanvas()) {
        AddChannels(*canvas);
        // Stays set from here on, so later rebuilds go ahead even if the canvas is absent at that
        // moment.
        bHadInitCanvas = true;
    } else if (bCheck && !HasCall(retryKey)) {
        // The retry dirties the mesh, which leads to another rebuild and so back here. The key
        // keeps a second retry from being queued while one waits.
        CallLater(retryDelay, [this] { refreshStart(); }, retryKey);
    }
}

void OutlineCustom::WriteProperties() {
    Material& target = *GetText().GetMaterial();
    target.SetColor(colorProperty, OutlineColor);
    target.SetFloat(widthProperty, OutlineWidth);
}

void OutlineCustom::refreshStart() {
    WriteProperties();
    SetVerticesDirty();
}

void OutlineCustom::ResetOutlineColor(Color color) {
    OutlineColor = color;
    GetText().GetMaterial()->SetColor(colorProperty, color);
    SetVerticesDirty();
}

void OutlineCustom::ResetOutlineColorAndWidth(Color color, float width) {
    OutlineColor = color;
    OutlineWidth = width;
    refreshStart();
}

void OutlineCustom::ModifyMesh(VertexStream& stream) { modifyMeshFunc(stream); }

void OutlineCustom::modifyMeshFunc(VertexStream& stream) {
    InitCanvasChannel(true);
    if (!bHadInitCanvas) return;

    // Fields can be set directly without a reset method, so their values are written again at each
    // rebuild.
    WriteProperties();
    stream.CopyTriangles(m_VetexList);
    ProcessVertices();
    stream.Clear();
    stream.AddTriangles(m_VetexList);
}

void OutlineCustom::ProcessVertices() {
    // One or two vertices left over at the end stay as they are: 7 vertices make two triangles.
    for (std::span rest(m_VetexList); rest.size() >= 3; rest = rest.subspan(3)) ProcessTriangle(rest.first<3>());
}

void OutlineCustom::ProcessTriangle(std::span<WidgetVertex, 3> triangle) const {
    WidgetVertex &a = triangle[0], &b = triangle[1], &c = triangle[2];
    // Only the two edges that meet at `b` are examined, so `b` has to be the right-angled corner
    // of the half quad. The flatter edge is taken as the horizontal one.
    const Edge ab(a, b), bc(b, c);
    const bool abIsAcross = ab.Flatness() > bc.Flatness();

    if (useBlendColor) {
        // The tip is the corner off the horizontal edge. With `a` and `b` at y 0 and `c` at y 10,
        // `c` gets the top colour and the other two the bottom colour.
        WidgetVertex& tip = abIsAcross ? c : a;
        const bool tipIsOnTop = b.position.y < tip.position.y;
        a.color = b.color = c.color = ToByteColor(tipIsOnTop ? blendBottomColor : blendTopColor);
        tip.color = ToByteColor(tipIsOnTop ? blendTopColor : blendBottomColor);
    }

    // The bounds are taken before the loop moves anything, so uv1 and uv2 hold the rectangle
    // without its margin. Corners (0,0), (0,10) and (8,10) have the centre (4,5), and a width of 1
    // takes them to (-1,-1), (-1,11) and (9,11).
    const Vec2 pA = ToVec2(a.position), pB = ToVec2(b.position), pC = ToVec2(c.position);
    const Vec2 center = (Min(pA, pB, pC) + Max(pA, pB, pC)) / 2;
    const Vec2 uvMin = Min(a.uv0, b.uv0, c.uv0), uvMax = Max(a.uv0, b.uv0, c.uv0);
    // An edge without length would make `UvPerUnit` divide by zero, so such a triangle keeps its
    // place and only receives uv1 and uv2.
    const bool isEmpty = Length(ab.span) == 0 || Length(bc.span) == 0;  // The quad of a space.
    for (WidgetVertex& vertex : triangle) {
        if (!isEmpty) SetNewPosAndUV(vertex, OutlineWidth, center, abIsAcross ? ab : bc, abIsAcross ? bc : ab);
        vertex.uv1 = uvMin;
        vertex.uv2 = uvMax;
    }
}
