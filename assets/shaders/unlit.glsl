// A see-through surface in its own colours: texture times main colour times vertex colour.
#pragma pass alpha two_sided

#ifdef VERTEX
void main() {
    PlaceVertex();
}
#else
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;

void main() {
    oColor = Premultiply(_Color * vColor) * texture(_MainTex, Tile(vUv, _MainTexTiling));
}
#endif
