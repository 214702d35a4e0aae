// A solid surface under the scene's one light, with an optional texture and highlight.
#pragma pass opaque

#ifdef VERTEX
void main() {
    PlaceVertex();
}
#else
uniform vec4 _Color;
uniform vec4 _SpecColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;

const float kSharpness = 48.0;

void main() {
    vec3 surface = _Color.rgb * vColor.rgb * texture(_MainTex, Tile(vUv, _MainTexTiling)).rgb;
    oColor = vec4(Lit(surface, _SpecColor.rgb, kSharpness), 1.0);
}
#endif
