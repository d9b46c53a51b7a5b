// Drifting glints on the model's own colours.
#include "common"
#include "outdoors"
#include "ripples"

VARYING vec4 vColor;
VARYING vec4 vWaves;
VARYING float vNearness;

#ifdef VERTEX
uniform float _Alpha;

void main() {
  vec3 world = WorldPosition();
  PlaceOutdoors(world);
  vColor = aColor * iColor * vec4(1.0, 1.0, 1.0, _Alpha);
  vWaves = RipplePhases(world);
  vNearness = 1.5 - gl_Position.w / 160.0;
}
#else
void main() {
  vec3 color = Rippled(vColor.rgb, Waves(vWaves), clamp(vNearness, 0.0, 1.0));
  oColor = Premultiplied(vec4(TintedByZone(color * (1.0 - 0.22 * Shadow())), vColor.a));
}
#endif
