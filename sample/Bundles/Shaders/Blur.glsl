/*{
  "name": "Effects/Blur",
  "properties": { "_MainTex": null, "_BlurSpread": 1 },
  "passes": [{ "faces": "Both", "depthWrite": false }, { "faces": "Both", "depthWrite": false }]
}*/

// The first pass smears up and down, the second sideways.
vec4 Fragment() {
    vec2 stride = texelSize.xy * _BlurSpread * (PASS == 0 ? vec2(0, 1) : vec2(1, 0));
    vec4 sum = texture(_MainTex, uv) * 0.4026;
    sum += (texture(_MainTex, uv + stride) + texture(_MainTex, uv - stride)) * 0.2442;
    sum += (texture(_MainTex, uv + 2.0 * stride) + texture(_MainTex, uv - 2.0 * stride)) * 0.0545;
    return sum;
}
