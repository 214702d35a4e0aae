// Dresses the edges of sand by folding its walls flat, so that only the pixels near an edge are paid for.
// Pass 0 lays them on the backdrop as a shadow; pass 1 lays them on the face as a bevel with a thin outline.
#pragma pass alpha
#pragma pass alpha two_sided

uniform vec4 _PieceSize;  // width, height, depth
VARYING vec2 vMaskUv;

#ifdef VERTEX
const float kLift = 0.02;  // clear of the surface that it lies on
const float kShadowLength = 0.85;
const float kBevelWidth = 0.26;
const float kOverhang = 0.02;  // hides the texels of the mask's edge

void main() {
    vec3 local = PASS == 0 ? vec3(aPosition.xy - kTowardLight.xy * kShadowLength * aUv.y, _PieceSize.z - kLift)
                           : vec3(aPosition.xy + aNormal.xy * mix(kOverhang, -kBevelWidth, aUv.y), -kLift);
    vMaskUv = local.xy / _PieceSize.xy;
    vNormal = aNormal;
    vUv = aUv;
    gl_Position = uWorldToClip * uLocalToWorld * vec4(local, 1.0);
}
#elif PASS == 0
const vec4 kShadow = vec4(0.1, 0.03, 0.02, 0.42);

void main() {
    oColor = Premultiply(kShadow) * (1.0 - smoothstep(0.2, 1.0, vUv.y));
}
#else
uniform vec4 _Color;  // of the walls
uniform sampler2D _MaskTex;

const vec4 kHighlight = vec4(1.0, 0.98, 0.88, 0.6);
const float kShadeOpacity = 0.6;
const float kOutlineShade = 0.72;

void main() {
    float facing = dot(normalize(vNormal.xy), normalize(kTowardLight.xy));
    vec4 bevel = Premultiply(kHighlight) * max(facing, 0.0) + _Color * kShadeOpacity * max(0.35 - 0.65 * facing, 0.0);
    // The mask keeps the bevel from overhanging a thin ridge.
    bevel *= (1.0 - smoothstep(0.4, 1.0, vUv.y)) * texture(_MaskTex, vMaskUv).r;
    float outline = 1.0 - smoothstep(0.18, 0.36, vUv.y);
    oColor = mix(bevel, vec4(_Color.rgb * kOutlineShade, 1.0), outline);
}
#endif
