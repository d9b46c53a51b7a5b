// A warm sun and a cool sky, worked out at the vertices so that pixels stay cheap. Level ground in
// the sun shows its palette colour exactly.
#include "common"
#include "outdoors"

VARYING vec4 vInSun;    // With the alpha.
VARYING vec4 vInShade;  // With how much it darkens at the ground.

#ifdef VERTEX
uniform vec3 _Sun;
uniform vec3 _ViewDirection;
uniform vec3 _SkylightShift;
uniform float _Alpha;
uniform float _WaveHeightFactor;
uniform float _WaveHeightCutoff;

const vec3 kSunlight = vec3(0.35, 0.28, 0.15);
const vec3 kSkylight = vec3(0.65, 0.72, 0.85);
const vec3 kBounce = vec3(0.66, 0.6, 0.58);

void main() {
  vec3 world = WorldPosition();
  world += iWave.xyz * _WaveHeightFactor * max(aPosition.y - _WaveHeightCutoff, 0.0);
  PlaceOutdoors(world);

  vec3 normal = WorldNormal();
  float facing = clamp(-dot(normal, _ViewDirection), 0.0, 1.0);
  // A camera that looks level, as in the menu, brings a little light of its own.
  float fill = 0.16 * facing * (1.0 - abs(_ViewDirection.y));
  vec3 ambient = mix(kBounce, kSkylight + _SkylightShift, normal.y * 0.5 + 0.5) + fill;
  vec3 sun = kSunlight * max(dot(normal, _Sun) * 1.125 + 0.1, 0.0);

  vec4 color = aColor * iColor;
  float glow = aBoneAndGlow.y;
  vec3 rim = iRim.rgb * iRim.a * (1.0 - facing) * (1.0 - facing);
  vec3 inSun = color.rgb * mix(ambient + sun, vec3(1.0), glow) + rim;
  vec3 inShade = color.rgb * mix(ambient, vec3(1.0), glow) + rim;
  float contact = 0.3 * _Outdoors * min(1.0 - normal.y, 1.0) * (1.0 - max(glow, iFlash.a));
  vInSun = vec4(mix(inSun, iFlash.rgb, iFlash.a), color.a * _Alpha);
  vInShade = vec4(mix(inShade, iFlash.rgb, iFlash.a), contact);
}
#else
void main() {
  vec3 color = mix(vInSun.rgb, vInShade.rgb, Shadow());
  float nearGround = clamp(1.0 - vShadow.z * 1.5, 0.0, 1.0);
  color *= 1.0 - vInShade.a * nearGround * nearGround;
  oColor = Premultiplied(vec4(TintedByZone(color), vInSun.a));
}
#endif
