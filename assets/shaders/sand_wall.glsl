// The cut sides of sand: lit, and darker toward the back, where vUv.y is 1.
#pragma pass opaque

#ifdef VERTEX
void main() {
    PlaceVertex();
}
#else
uniform vec4 _Color;

const float kLightGain = 0.28;
const float kShadeAtBack = 0.74;

void main() {
    float light = 1.0 + kLightGain * dot(normalize(vNormal.xy), normalize(kTowardLight.xy));
    oColor = vec4(_Color.rgb * light * mix(1.0, kShadeAtBack, vUv.y), 1.0);
}
#endif
