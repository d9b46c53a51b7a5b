// The shadows and the zone, for everything that is part of the land.
uniform float _Outdoors;
uniform vec4 _ZoneCenter;
uniform float _ZoneRadius;

VARYING vec3 vShadow;  // The place in the shadow map, and the height above the ground.
VARYING vec2 vFromZoneCenter;

#ifdef VERTEX
uniform mat4 _ShadowMatrix;

void PlaceOutdoors(vec3 world) {
  Place(world);
  vShadow = vec3((_ShadowMatrix * vec4(world, 1.0)).xy * 0.5 + 0.5, world.y);
  vFromZoneCenter = (world.xz - _ZoneCenter.xz) * (_ZoneRadius > 0.0 ? _Outdoors : 0.0);
}
#else
uniform sampler2D _ShadowMap;
uniform float _ZoneResistance;  // The share of the tint that a material shrugs off.

float Shadow() {
  vec2 caster = textureLod(_ShadowMap, vShadow.xy, 0.0).rg;
  // Off the ground, only what is well above may shade us: the map is too coarse to tell a shape
  // from itself.
  float clearance = vShadow.z + clamp(vShadow.z * 2.0, 0.0, 0.55);
  return clamp((caster.g * kShadowHeight - clearance * caster.r) * 2.5, 0.0, caster.r);
}

vec3 TintedByZone(vec3 color) {
  float beyond = clamp((length(vFromZoneCenter) - _ZoneRadius) * 3.0, 0.0, 1.0);
  // By brightness: violet laid straight over green would only make grey.
  vec3 violet = dot(color, vec3(0.3, 0.55, 0.15)) * vec3(0.8, 0.52, 0.9) + vec3(0.12, 0.03, 0.3);
  return mix(color, violet, beyond * 0.78 * (1.0 - _ZoneResistance));
}
#endif
