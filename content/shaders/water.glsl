// Drifting glints on the model's own colours.
#include "common"
#include "outdoors"

VARYING vec4 vColor;
VARYING vec4 vWaves;
VARYING float vNearness;

#ifdef VERTEX
uniform float _Alpha;
uniform float _Time;

void main() {
  vec3 world = WorldPosition();
  PlaceOutdoors(world);
  vColor = aColor * iColor * vec4(1.0, 1.0, 1.0, _Alpha);
  vWaves = world.x * vec4(0.17, -0.13, 0.41, 0.071) + world.z * vec4(0.83, 0.57, 0.09, -0.113) +
           _Time * vec4(0.11, -0.08, 0.13, 0.03);
  vNearness = 1.5 - gl_Position.w / 160.0;
}
#else
// Close enough to sines, and far cheaper without a GPU.
vec4 Waves(vec4 phase) {
  vec4 ramp = abs(fract(phase) * 2.0 - 1.0);
  return ramp * ramp * (3.0 - 2.0 * ramp);
}

void main() {
  vec4 waves = Waves(vWaves);
  float crest = dot(waves, vec4(0.36, 0.3, 0.2, 0.14));
  float glint = clamp((crest - 0.79) * 30.0, 0.0, 1.0) * 0.3;
  float trough = clamp((0.3 - crest) * 14.0, 0.0, 1.0) * 0.045;
  float nearness = clamp(vNearness, 0.0, 1.0);
  vec3 color = mix(vColor.rgb * (1.0 - trough * nearness), vec3(0.92, 1.0, 1.0), glint * nearness);
  oColor = Premultiplied(vec4(TintedByZone(color * (1.0 - 0.22 * Shadow())), vColor.a));
}
#endif
