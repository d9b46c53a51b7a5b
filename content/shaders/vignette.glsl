// Colours the edges of the view. The quad fills it, whatever its pose and the screen's shape.
#include "common"

VARYING vec4 vColor;
VARYING vec2 vFromCenter;

#ifdef VERTEX
void main() {
  vFromCenter = aPosition.xy * 2.0;
  vColor = iColor;
  gl_Position = vec4(vFromCenter, 0.0, 1.0);
}
#else
void main() {
  float edge = smoothstep(0.35, 1.9, dot(vFromCenter, vFromCenter));
  oColor = Premultiplied(vec4(vColor.rgb, vColor.a * edge));
}
#endif
