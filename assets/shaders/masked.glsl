// A flat, solid surface that exists only where its mask is white. mask_brush.glsl paints the mask.
#pragma pass cutout

#ifdef VERTEX
void main() {
    PlaceVertex();
}
#else
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling;
uniform sampler2D _MaskTex;

void main() {
    vec2 samples = texture(_MaskTex, vUv).rg;
    float coverage = (samples.r + samples.g) * 0.5;
    oColor = vec4(_Color.rgb * texture(_MainTex, Tile(vUv, _MainTexTiling)).rgb, coverage);
}
#endif
