/*{
  "properties": { "_MainTex": null, "_Color": "#ffffff" }
}*/

vec4 Fragment() { return vec4((MainTexture() * _Color * color).rgb, 1.0); }
