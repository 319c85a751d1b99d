/*{
  "name": "Guide/CircleMask",
  "queue": 3000,
  "properties": { "_Center": [0, 0, 0, 0], "_Slider": 0 },
  "passes": [{ "source": "SrcAlpha", "destination": "OneMinusSrcAlpha", "faces": "Both", "depthWrite": false }]
}*/

// For CircleGuidanceController: a round hole of the radius _Slider.
vec4 Fragment() {
    return vec4(color.rgb, color.a * smoothstep(-2.0, 2.0, distance(localPosition.xy, _Center.xy) - _Slider));
}
