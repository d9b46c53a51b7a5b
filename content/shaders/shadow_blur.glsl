// Drawn with shapes/quad, over the whole target.
#include "common"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
  vUv = aPosition.xy + 0.5;
}
#else
uniform sampler2D _ShadowMap;
uniform vec2 _Texel;

vec4 Tap(float x, float y) { return textureLod(_ShadowMap, vUv + vec2(x, y) * _Texel, 0.0); }

void main() {
  // Fading out at the border leaves everything beyond the map in the sun.
  vec2 inside = clamp((0.495 - abs(vUv - 0.5)) * 50.0, 0.0, 1.0);
  oColor = (Tap(1.3, 0.5) + Tap(-0.5, 1.3) + Tap(-1.3, -0.5) + Tap(0.5, -1.3)) * 0.25 * inside.x * inside.y;
}
#endif
