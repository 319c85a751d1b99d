/*{
  "name": "Velmor/OutlineCustom",
  "queue": 3000,
  "properties": {
    "_MainTex": null, "_OutlineColor": "#ffffff", "_OutlineWidth": 1, "_FinalAddColor": "#00000000", "_FinalAlpha": 1
  },
  "passes": [{ "source": "SrcAlpha", "destination": "OneMinusSrcAlpha", "faces": "Both", "depthWrite": false }]
}*/

// The quad has been grown, so whatever lies outside uv1..uv2 belongs to another glyph.
float Coverage(vec2 at) {
    vec2 inside = step(uv1.xy, at) * step(at, uv2.xy);
    return inside.x * inside.y * texture(_MainTex, at).a;
}

vec4 Fragment() {
    float outline = 0.0;
    for (int i = 0; i < 12; ++i) {
        float angle = radians(30.0) * float(i);
        outline = max(outline, Coverage(uv.xy + vec2(cos(angle), sin(angle)) * texelSize.xy * _OutlineWidth));
    }
    float glyph = Coverage(uv.xy);
    float alpha = max(glyph, outline * _OutlineColor.a) * color.a * _FinalAlpha;
    return vec4(mix(_OutlineColor.rgb, color.rgb, glyph) + _FinalAddColor.rgb, alpha);
}
