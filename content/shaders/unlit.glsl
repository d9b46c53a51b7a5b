#include "common"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _TintColor;
uniform vec4 _MainTex_ST;
uniform float _Alpha;

void main() {
  Place(WorldPosition());
  vColor = Premultiplied(aColor * iColor * _TintColor * vec4(1.0, 1.0, 1.0, _Alpha));
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
}
#else
uniform sampler2D _MainTex;

void main() { oColor = texture(_MainTex, vUv) * vColor; }
#endif
