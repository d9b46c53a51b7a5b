// The glints and troughs that drift over all water.
uniform float _Time;

#ifdef VERTEX
vec4 RipplePhases(vec3 world) {
  return world.x * vec4(0.17, -0.13, 0.41, 0.071) + world.z * vec4(0.83, 0.57, 0.09, -0.113) +
         _Time * vec4(0.11, -0.08, 0.13, 0.03);
}
#else
// Close enough to sines, and far cheaper without a GPU.
vec4 Waves(vec4 phase) {
  vec4 ramp = abs(fract(phase) * 2.0 - 1.0);
  return ramp * ramp * (3.0 - 2.0 * ramp);
}

vec3 Rippled(vec3 color, vec4 waves, float strength) {
  float crest = dot(waves, vec4(0.36, 0.3, 0.2, 0.14));
  float glint = clamp((crest - 0.79) * 30.0, 0.0, 1.0) * 0.3;
  float trough = clamp((0.3 - crest) * 14.0, 0.0, 1.0) * 0.045;
  return mix(color * (1.0 - trough * strength), vec3(0.92, 1.0, 1.0), glint * strength);
}
#endif
