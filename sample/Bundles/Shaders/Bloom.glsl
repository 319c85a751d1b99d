/*{
  "name": "UIEffect/Bloom",
  "queue": 3000,
  "passes": [{ "source": "SrcAlpha", "destination": "OneMinusSrcAlpha", "faces": "Both", "depthWrite": false }]
}*/

vec4 Fragment() {
    vec4 base = MainTexture() * color;
    return vec4(base.rgb * 1.25 + 0.1, base.a);
}
