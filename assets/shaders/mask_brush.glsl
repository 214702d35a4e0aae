// Paints a mesh given in world units into a mask. Passes 0 and 1 erase; passes 2 and 3 restore.
// The two passes of a pair sample each texel at different spots, one into red and one into green, which smooths edges.
#pragma pass darken two_sided
#pragma pass darken two_sided
#pragma pass lighten two_sided
#pragma pass lighten two_sided

const bool kIsRed = PASS % 2 == 0;

#ifdef VERTEX
uniform vec4 _ScaleOffset;  // the mask's lower left corner and its size, in the world

void main() {
    vec2 nudge = (kIsRed ? 0.25 : -0.25) / uTargetSize;
    vec2 uv = (aPosition.xy - _ScaleOffset.xy) / _ScaleOffset.zw + nudge;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
void main() {
    vec4 channel = kIsRed ? vec4(1.0, 0.0, 0.0, 0.0) : vec4(0.0, 1.0, 0.0, 0.0);
    oColor = PASS < 2 ? 1.0 - channel : channel;
}
#endif
