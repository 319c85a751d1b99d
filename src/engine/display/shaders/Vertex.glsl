layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inUv1;
layout(location = 5) in vec2 inUv2;

uniform mat4 toWorld;
uniform mat3 normalMap;
uniform vec4 tint;
uniform vec4 tiling;

out vec3 localPosition, worldPosition, worldNormal;
out vec2 uv, uv1, uv2;
out vec4 color;

vec3 Displace(vec3 point);

void main() {
    localPosition = inPosition;
    worldPosition = Displace((toWorld * vec4(inPosition, 1.0)).xyz);
    worldNormal = normalMap * inNormal;
    uv = inUv * tiling.xy + tiling.zw;
    uv1 = inUv1;
    uv2 = inUv2;
    color = inColor * tint;
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
}
