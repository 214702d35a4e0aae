// The wall behind the sand: faint strata, shading from _Color at the top of the field to _DeepColor at its bottom.
#pragma pass opaque

#ifdef VERTEX
void main() {
    PlaceVertex();
}
#else
uniform vec4 _Color;
uniform vec4 _DeepColor;

const float kFieldReach = 22.0;
const float kStrataContrast = 0.05;

// A wave from -1 to 1 with a period of 1, much cheaper in software than a sine.
float Wave(float phase) {
    return smoothstep(0.0, 0.5, abs(fract(phase) - 0.5)) * 2.0 - 1.0;
}

void main() {
    vec2 world = vWorld.xy;
    float height = world.y + 0.35 * Wave(world.x * 0.11 + world.y * 0.07) + 0.06 * world.x;
    float strata = clamp(Wave(height * 0.27) * 10.0, -1.0, 1.0);
    vec3 color = mix(_DeepColor.rgb, _Color.rgb, smoothstep(-kFieldReach, kFieldReach, world.y));
    oColor = vec4(color * (1.0 + kStrataContrast * strata), 1.0);
}
#endif
