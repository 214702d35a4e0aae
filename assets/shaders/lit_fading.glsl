// The lit surface of lit.glsl, see-through by the alpha of its colour: for a solid thing that fades away.
#pragma pass alpha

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
    oColor = Premultiply(vec4(Lit(surface, _SpecColor.rgb, kSharpness), _Color.a));
}
#endif
