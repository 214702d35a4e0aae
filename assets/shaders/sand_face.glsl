// The front of a piece of sand: a picture with fine grain, which exists only where the mask is white.
// Both are laid out in world units, so that pieces side by side match. It fills the screen: keep it to two lookups.
#pragma pass cutout

#ifdef VERTEX
void main() {
    PlaceVertex();
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform float _Grain;  // how much lighter or darker a grain may be

const float kPictureSize = 14.0;
// Ten grains to the unit, in rows that are turned so that they do not line up with the pixels.
const mat2 kWorldToGrains = mat2(8.7, 5.0, -5.0, 8.7);

float Grain(vec2 world) {
    vec2 grid = kWorldToGrains * world;
    vec2 seed = fract(floor(grid) * vec2(0.1031, 0.0973));
    seed += dot(seed, seed.yx + 33.33);
    vec2 fromMiddle = fract(grid) - 0.5;
    float tone = fract((seed.x + seed.y) * seed.x) * 2.0 - 1.0;
    return tone * max(1.0 - 3.0 * dot(fromMiddle, fromMiddle), 0.0);
}

void main() {
    vec2 mask = texture(_MaskTex, vUv).rg;
    vec3 picture = textureLod(_MainTex, vWorld.xy / kPictureSize, 0.0).rgb;
    float coverage = mask.r + mask.g - 1.0;  // fades out before the true edge, which the trim's outline draws
    oColor = vec4(picture * (1.0 + _Grain * Grain(vWorld.xy)), coverage);
}
#endif
