// Water that meets a beach. The land is flat, so the surface rises from y = 0 at the waterline, and
// its height is its depth: that gives the colour, how clear it is and where the foam runs.
#include "common"
#include "outdoors"
#include "ripples"

VARYING vec4 vWaves;
VARYING float vNearness;

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  PlaceOutdoors(world);
  vWaves = RipplePhases(world);
  vNearness = 1.5 - gl_Position.w / 160.0;
}
#else
uniform vec4 _ShallowColor;
uniform vec4 _MiddleColor;
uniform vec4 _DeepColor;
uniform float _Surf;  // 0 for still water, 1 for breakers.

const vec3 kFoam = vec3(0.97, 1.0, 1.0);

float Ramp(float from, float to, float value) { return clamp((value - from) / (to - from), 0.0, 1.0); }

void main() {
  float depth = vShadow.z;
  vec4 waves = Waves(vWaves);
  vec4 color = mix(_ShallowColor, _MiddleColor, Ramp(0.03, 0.19, depth));
  color = mix(color, _DeepColor, Ramp(0.19, 0.36, depth));
  color.rgb = Rippled(color.rgb, waves, clamp(vNearness, 0.0, 1.0));

  float wobbly = depth + (waves.z + waves.w - 1.0) * 0.009;
  float tide = 0.016 + 0.008 * _Surf * sin(_Time * 1.3);
  float hem = Ramp(0.003, 0.0, wobbly - tide - 0.008 - 0.012 * _Surf);
  float swell = abs(fract(wobbly * 15.0 + _Time * 0.2) - 0.5);
  float breaker = Ramp(0.09, 0.06, swell + waves.y * 0.04) * Ramp(0.17, 0.06, depth) * _Surf;
  color = mix(color, vec4(kFoam, 0.95), max(hem, breaker * 0.8));
  color.a *= Ramp(-0.002, 0.0, wobbly - tide);
  oColor = Premultiplied(vec4(TintedByZone(color.rgb * (1.0 - 0.22 * Shadow())), color.a));
}
#endif
