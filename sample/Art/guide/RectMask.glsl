/*{
  "name": "Guide/RectMask",
  "queue": 3000,
  "properties": { "_Center": [0, 0, 0, 0], "_SliderX": 0, "_SliderY": 0 },
  "passes": [{ "source": "SrcAlpha", "destination": "OneMinusSrcAlpha", "faces": "Both", "depthWrite": false }]
}*/

// For RectGuidanceController: a hole that reaches _SliderX and _SliderY from its centre.
vec4 Fragment() {
    vec2 beyond = abs(localPosition.xy - _Center.xy) - vec2(_SliderX, _SliderY);
    return vec4(color.rgb, color.a * step(0.0, max(beyond.x, beyond.y)));
}
