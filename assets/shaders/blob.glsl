// A flat skin, shaded as a glossy dome of jelly with a dark outline.
// The vertex colour holds the way outward (red, green) and how far out the vertex is (blue).
#pragma pass opaque

#ifdef VERTEX
void main() {
    PlaceVertex();
}
#else
uniform vec4 _Color;
uniform vec4 _SpecColor;

const float kOutlineWidth = 0.06;  // world units
const vec2 kGlossCenter = vec2(-0.47, 0.62);
const vec2 kGlossSize = vec2(0.2, 0.085);

void main() {
    vec2 place = vColor.rg * 2.0 - 1.0;
    float reach = vColor.b;
    float reachPerPixel = max(length(vec2(dFdx(reach), dFdy(reach))), 1e-5);
    float unitsPerPixel = length(dFdx(vWorld.xy));

    // Lit from the upper left, with a shadowed crescent and a glow where the light comes through below it.
    vec3 body = _Color.rgb;
    float fromLight = distance(place, vec2(-0.18, 0.24));
    vec3 color = mix(mix(body, _SpecColor.rgb, 0.3), body, smoothstep(0.0, 0.7, fromLight));
    color = mix(color, body * mix(body, vec3(1.0), 0.4) * 0.86, smoothstep(0.78, 1.08, fromLight));
    color = mix(color, mix(body, _SpecColor.rgb, 0.2), smoothstep(1.08, 1.26, fromLight) * 0.7);

    vec2 outward = normalize(kGlossCenter);
    vec2 offGloss = place - kGlossCenter;
    float gloss = length(vec2(dot(offGloss, vec2(outward.y, -outward.x)), dot(offGloss, outward)) / kGlossSize);
    color = mix(color, max(_SpecColor.rgb, 0.3), 0.9 - 0.9 * smoothstep(0.8, 1.15, gloss));

    float pixelsInside = (1.0 - reach) / reachPerPixel;
    float inside = clamp(pixelsInside - kOutlineWidth / max(unitsPerPixel, 1e-5) + 0.5, 0.0, 1.0);
    oColor = vec4(mix(body * body * 0.36 + vec3(0.05, 0.02, 0.05), color, inside), 1.0);
}
#endif
