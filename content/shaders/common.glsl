// Every shader is compiled twice, with VERTEX and with FRAGMENT defined. Colours are written
// premultiplied by their alpha.
precision highp float;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aBoneAndGlow;
// For each copy: the rows of its pose, then _Color, _Flash, _RimColor and _WaveOffset.
layout(location = 5) in mat3x4 iPose;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iFlash;
layout(location = 10) in vec4 iRim;
layout(location = 11) in vec4 iWave;

uniform mat4 _ViewProjection;

#if BONES > 0
uniform vec4 _Bones[BONES * 3];

vec4 Skinned(vec4 v) {
  int row = int(aBoneAndGlow.x * 255.0 + 0.5) * 3;
  return vec4(dot(v, _Bones[row]), dot(v, _Bones[row + 1]), dot(v, _Bones[row + 2]), v.w);
}
#else
#define Skinned(v) (v)
#endif

vec3 WorldPosition() { return Skinned(aPosition) * iPose; }

vec3 WorldNormal() {
  // Dividing by the square of each axis's scale keeps a stretched model's normals upright.
  vec3 scales = iPose[0].xyz * iPose[0].xyz + iPose[1].xyz * iPose[1].xyz + iPose[2].xyz * iPose[2].xyz;
  return normalize(vec4(Skinned(vec4(aNormal, 0.0)).xyz / (scales + 1e-9), 0.0) * iPose);
}

void Place(vec3 world) { gl_Position = _ViewProjection * vec4(world, 1.0); }

#else
#define VARYING in
out vec4 oColor;
#endif

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

// The height that a shadow map's green of 1 stands for.
const float kShadowHeight = 12.0;
