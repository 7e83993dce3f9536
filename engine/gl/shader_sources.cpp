#include "engine/gl/shader_sources.h"

namespace engine::gl::sources {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;

uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec4 uTexST;  // scale xy, offset zw

out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  // For a TRS matrix R*S the normal matrix is R*S^-1 = (R*S) * S^-2.
  vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vNormal = m * (aNormal / max(s2, vec3(1e-12)));
  vWorldPos = world.xyz;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vColor = aColor * iColor;
  gl_Position = uViewProj * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uMainTex;
uniform int uLit;
uniform vec3 uLightDir;    // towards the light
uniform vec3 uLightColor;  // colour x intensity
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform float uGloss;
uniform float uMetallic;
uniform vec3 uEmission;
uniform float uCutoff;     // < 0: no alpha test
uniform int uPremultiply;
uniform int uFogMode;      // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec4 uFogParams;   // start, end, density
uniform vec3 uFogColor;

out vec4 fragColor;

void main() {
  vec4 albedo = texture(uMainTex, vUv) * vColor;
  if (uCutoff >= 0.0 && albedo.a < uCutoff) discard;
  vec3 rgb = albedo.rgb;
  if (uLit != 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float ndl = max(dot(n, uLightDir), 0.0);
    vec3 v = normalize(uCameraPos - vWorldPos);
    vec3 h = normalize(uLightDir + v);
    float power = mix(8.0, 160.0, uGloss * uGloss);
    float spec = pow(max(dot(n, h), 0.0), power) * (0.04 + 0.4 * uGloss * uGloss) * step(0.0, ndl);
    vec3 diffuse = rgb * (1.0 - 0.6 * uMetallic);
    vec3 specColor = mix(vec3(1.0), rgb, uMetallic);
    rgb = diffuse * (uAmbient + uLightColor * ndl) + specColor * uLightColor * spec + uEmission;
  }
  if (uFogMode != 0) {
    float d = length(vWorldPos - uCameraPos);
    float f = 1.0;
    if (uFogMode == 1) f = (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4);
    else if (uFogMode == 2) f = exp(-uFogParams.z * d);
    else f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
    rgb = mix(uFogColor, rgb, clamp(f, 0.0, 1.0));
  }
  if (uPremultiply != 0) rgb *= albedo.a;
  fragColor = vec4(rgb, albedo.a);
}
)";

const char* const kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kWorldFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform int uMode;  // 0 textured, 1 soft disc (blob shadow)
out vec4 fragColor;
void main() {
  if (uMode == 1) {
    float r = length(vUv * 2.0 - 1.0);
    float a = 1.0 - smoothstep(0.35, 1.0, r);
    fragColor = vec4(vColor.rgb, vColor.a * a);
  } else {
    fragColor = texture(uMainTex, vUv) * vColor;
  }
}
)";

const char* const kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

}  // namespace engine::gl::sources
