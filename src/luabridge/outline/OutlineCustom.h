#pragma once

#include "engine/widgets/MeshEffect.h"

namespace Engine {
class Canvas;
class Material;
class TextLabel;
}  // namespace Engine

/// Outlines the text on its object in one pass. It grows each glyph's quad by the outline's width, and puts the
/// corners of the glyph's own texture rectangle in uv1 and uv2, so that the shader can paint the margin.
/// Its operations raise when the object has no text.
class OutlineCustom : public Engine::MeshEffect {
public:
    /// Has the canvas pass uv1 and uv2 on.
    static void AddChannels(Engine::Canvas& canvas);

    void ResetOutlineColor(Engine::Color color);
    void ResetOutlineColorAndWidth(Engine::Color color, float width);

    /// Leaves the mesh alone until the text has had a canvas.
    void ModifyMesh(Engine::VertexStream& stream) override;

    // A change of these shows when the text is next rebuilt.
    Engine::Color OutlineColor = Engine::Color::clear;
    float OutlineWidth = 1;
    bool useBlendColor = false;  ///< Gives each glyph a gradient in place of the text's colour.
    Engine::Color blendTopColor;
    Engine::Color blendBottomColor;

private:
    void OnCreate() override;
    void Dismantle() override;

    /// At first need, which may come before `OnCreate`, finds the text and gives it the outline's material.
    Engine::TextLabel& GetText();
    void InitCanvasChannel(bool bCheck);
    void WriteProperties();
    void refreshStart();
    /// Works on the stream only while it is being rebuilt, and keeps nothing of it.
    void modifyMeshFunc(Engine::VertexStream& stream);
    void ProcessVertices();
    void ProcessTriangle(std::span<Engine::WidgetVertex, 3> triangle) const;

    std::vector<Engine::WidgetVertex> m_VetexList;
    Engine::Ref<Engine::TextLabel> mText;
    Engine::Ref<Engine::Material> material;
    bool bHadInitCanvas = false;
};
