// A glowing beam: its profile across the ribbon, flickered by a noise that runs along it.
#pragma pass additive two_sided

#ifdef VERTEX
void main() {
    PlaceVertex();
}
#else
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform sampler2D _Noise;
uniform vec4 _NoiseTiling;

void main() {
    vec4 profile = texture(_MainTex, Tile(vUv, _MainTexTiling));
    float flicker = texture(_Noise, Tile(vUv, _NoiseTiling)).r;
    oColor = Premultiply(_Color * vColor * profile) * (0.55 + 0.6 * flicker);
}
#endif
