// One flat colour on a model that is swollen by _Width and drawn _Nearer to the camera.
#include "common"

VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _OutlineColor;
uniform vec3 _ViewDirection;
uniform float _Width;
uniform float _Nearer;

void main() {
  vec3 world = WorldPosition() + WorldNormal() * _Width;
  Place(world);
  vec4 nearer = _ViewProjection * vec4(world - _ViewDirection * _Nearer, 1.0);
  gl_Position.z = nearer.z / nearer.w * gl_Position.w;
  vColor = Premultiplied(_OutlineColor * iColor);
}
#else
void main() { oColor = vColor; }
#endif
