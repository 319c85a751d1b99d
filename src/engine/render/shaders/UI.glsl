/*{
  "queue": 3000,
  "properties": { "_MainTex": null, "_Color": "#ffffff" },
  "passes": [{ "source": "SrcAlpha", "destination": "OneMinusSrcAlpha", "faces": "Both", "depthWrite": false }]
}*/

vec4 Fragment() { return MainTexture() * _Color * color; }
