#include "common"

VARYING float vHeight;

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  Place(world);
  vHeight = world.y;
}
#else
void main() {
  // What lies on the ground hides no sun from it.
  float cover = clamp(vHeight * 10.0 - 1.2, 0.0, 1.0);
  oColor = vec4(cover, cover * vHeight / kShadowHeight, 0.0, 0.0);
}
#endif
