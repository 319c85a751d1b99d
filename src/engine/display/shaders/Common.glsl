precision highp float;

// As ViewUniforms in Pen.h.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 toShadowMap;
    vec3 cameraPosition;
    float time;
    vec3 sunDirection;
    float shadowTexel;
    vec4 sunColor;
    vec4 ambientSky;
    vec4 ambientGround;
    vec4 fogColor;
    vec4 fogFactors;
};

uniform sampler2D _MainTex;
uniform vec2 texelSize;
