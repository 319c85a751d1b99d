in vec3 localPosition, worldPosition, worldNormal;
in vec2 uv, uv1, uv2;
in vec4 color;

uniform highp sampler2DShadow shadowMap;

out vec4 outColor;

vec4 MainTexture() {
#ifdef UNTEXTURED
    return vec4(1.0);
#else
    return texture(_MainTex, uv, -0.6);  // The bias keeps text crisp in a window that is smaller than the screen.
#endif
}

// How much of the sun is not hidden. Looking from a little above the surface keeps it from shading itself.
float Sunlight(vec3 normal) {
#ifdef SHADOWS
    vec3 at = (toShadowMap * vec4(worldPosition + (normal * 1.6 + sunDirection * 0.5) * shadowTexel, 1.0)).xyz;
    vec3 spread = vec3(0.8, 0.35, 0.0) / float(textureSize(shadowMap, 0).x);
    float open = texture(shadowMap, at + spread.xyz) + texture(shadowMap, at - spread.xyz) +
                 texture(shadowMap, at + vec3(-spread.y, spread.xz)) + texture(shadowMap, at - vec3(-spread.y, spread.xz));
    vec2 fromMiddle = abs(at.xy - 0.5);
    return mix(open * 0.25, 1.0, smoothstep(0.48, 0.5, max(fromMiddle.x, fromMiddle.y)));
#else
    return 1.0;
#endif
}

vec3 Lit(vec3 base, float gloss) {
    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    float facing = dot(normal, sunDirection);
    float reach = max(facing, 0.0);
    vec3 sun = sunColor.rgb * (reach * (2.0 - reach) * Sunlight(normal));  // Eased, so that slanting light still counts.

    // Walls that the sun does not reach still differ from one another.
    vec3 ambient = mix(ambientGround.rgb, ambientSky.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.12 * min(facing, 0.0));

    vec3 halfway = normalize(normalize(cameraPosition - worldPosition) + sunDirection);
    float shine = max(dot(normal, halfway), 0.0);
    for (int i = 0; i < 5; ++i) shine *= shine;
    return base * (ambient + sun) + sun * (2.0 * gloss * shine);
}

vec3 Fogged(vec3 lit) {
#ifdef FOG
    float away = distance(cameraPosition, worldPosition);
    float clearness = clamp(fogFactors.x - away * fogFactors.y, 0.0, 1.0) * exp(-away * fogFactors.z);
    return mix(fogColor.rgb, lit, clearness);
#else
    return lit;
#endif
}

vec4 Fragment();

void main() { outColor = Fragment(); }
