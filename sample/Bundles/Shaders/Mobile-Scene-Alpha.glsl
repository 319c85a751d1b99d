/*{
  "name": "Velmor/Scene-Alpha",
  "queue": 3000,
  "properties": { "_MainTex": null, "_Color": "#ffffff" },
  "passes": [{ "source": "SrcAlpha", "destination": "OneMinusSrcAlpha", "depthWrite": false }]
}*/

vec4 Fragment() {
    vec4 base = MainTexture() * _Color * color;
    return vec4(Fogged(Lit(base.rgb, 0.0)), base.a);
}
