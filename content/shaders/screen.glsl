// The interface, with or without a picture for a mask.
#include "common"

VARYING vec4 vColor;
VARYING vec2 vUv;
#ifdef MASKED
VARYING vec2 vMaskUv;
#endif

#ifdef VERTEX
uniform vec2 _MaskOrigin;
uniform vec4 _MaskAxes;

void main() {
  Place(aPosition.xyz);
  vColor = Premultiplied(aColor);
  vUv = aUv;
#ifdef MASKED
  vMaskUv = mat2(_MaskAxes) * (aPosition.xy - _MaskOrigin);
#endif
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;

void main() {
  // The bias keeps a picture sharp until it is shown at under half its size.
  oColor = texture(_MainTex, vUv, -0.5) * vColor;
#ifdef MASKED
  vec2 inside = step(abs(vMaskUv - 0.5), vec2(0.5));
  oColor *= texture(_MaskTex, vMaskUv).a * inside.x * inside.y;
#endif
}
#endif
