/*{
  "properties": {
    "_MainTex": null, "_Color": "#ffffff", "_EmissionMap": null, "_EmissionColor": "#000000",
    "_Gloss": 0, "_Cutoff": 0.5
  }
}*/

vec4 Fragment() {
    vec4 base = MainTexture() * _Color * color;
#ifdef _ALPHATEST_ON
    if (base.a < _Cutoff) discard;
#endif
    vec3 glow = _EmissionColor.rgb;
#ifndef NO_EMISSION_MAP
    glow *= texture(_EmissionMap, uv).rgb;
#endif
    vec3 lit = Fogged(Lit(base.rgb, _Gloss) + glow);
#if defined(_ALPHAPREMULTIPLY_ON)
    return vec4(lit * base.a, base.a);
#elif defined(_ALPHABLEND_ON)
    return vec4(lit, base.a);
#else
    return vec4(lit, 1.0);
#endif
}
