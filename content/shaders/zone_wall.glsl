// A curtain with a bright foot and slanting bands that rise. Tiling x counts the bands.
#include "common"

VARYING vec4 vColor;
VARYING vec2 vPhaseAndHeight;

#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform float _Time;

void main() {
  Place(WorldPosition());
  vColor = aColor * iColor;
  // Counted both ways round from one side, so the bands meet without a seam at any tiling.
  vPhaseAndHeight = vec2(abs(aUv.x - 0.5) * _MainTex_ST.x + aUv.y * 2.0 - _Time * 0.35, aUv.y);
}
#else
void main() {
  float height = vPhaseAndHeight.y;
  float band = clamp(abs(fract(vPhaseAndHeight.x) - 0.5) * 12.0 - 2.5, 0.0, 1.0);
  float foot = clamp(1.0 - height * 9.0, 0.0, 1.0);
  float alpha = (1.0 - height) * (0.42 + 0.26 * band) + foot * 0.5;
  oColor = Premultiplied(vec4(vColor.rgb + 0.14 * band + 0.5 * foot * foot, alpha * vColor.a));
}
#endif
