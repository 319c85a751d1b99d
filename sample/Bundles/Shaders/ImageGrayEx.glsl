/*{
  "name": "UIEffect/ImageGrayEx",
  "queue": 3000,
  "passes": [{ "source": "SrcAlpha", "destination": "OneMinusSrcAlpha", "faces": "Both", "depthWrite": false }]
}*/

// Greys the picture, but keeps the tint.
vec4 Fragment() {
    vec4 base = MainTexture();
    return vec4(vec3(dot(base.rgb, vec3(0.3, 0.59, 0.11))), base.a) * color;
}
