/*{
  "name": "Velmor/Scene",
  "properties": { "_MainTex": null, "_Color": "#ffffff" }
}*/

vec4 Fragment() { return vec4(Fogged(Lit((MainTexture() * _Color * color).rgb, 0.0)), 1.0); }
