/*
 * Holds the GLSL text for four vertex and fragment pairs, and a define that switches on the mesh
 * alpha test. Within a pair, the outputs of the vertex stage and the inputs of the fragment stage
 * share names and types, so both must change together. Attribute locations must likewise agree
 * with the vertex buffers bound for drawing. The mesh and sky pairs do most of their colour work
 * per vertex, while the other two pass colour through to a texture lookup.
 */
#include "engine/gl/shader_sources.h"

namespace engine::gl::sources {

// Dividing the normal by the squared column lengths turns scale into inverse scale: for an x scale
// of 2 the factor is 2 / 4 = 1/2. Place in merged_batches.cpp repeats this arithmetic on the CPU,
// so a change here must be made there too or merged batches will be lit differently. specColor
// reads rgb before light is multiplied in, which gives metals a highlight in their surface colour.
// A uGloss of 0.5 yields an exponent of 8 + 152 * 0.25 = 46. Unlit meshes skip the whole block,
// emission included.
const char* const kMeshVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;  // rows of the model matrix (the fourth is 0 0 0 1)
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iColor;

uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform vec4 uTexST;  // scale xy, offset zw
uniform int uLit;
uniform vec3 uLightDir;    // towards the light
uniform vec3 uLightColor;  // colour x intensity
uniform vec3 uAmbientSky;  // ambient light on a surface facing up, sideways and down
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform float uGloss;
uniform float uSpecular;  // 0: no highlight
uniform float uMetallic;
uniform vec3 uEmission;

out vec2 vUv;
out vec4 vDiffuse;  // surface colour x diffuse light; alpha
out vec4 vAdd;      // specular + emission; view depth (for fog)

// Lighting is per vertex: the fragment stage only multiplies in the texture and applies fog.
// Directional diffuse light is exact on flat faces and smooth at these mesh densities, and
// depth fog is linear across a triangle, so big ground quads fog correctly.
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p));
  vec4 color = aColor * iColor;
  vec3 toEye = uCameraPos - world;
  vec3 rgb = color.rgb;
  vec3 add = vec3(0.0);
  if (uLit != 0) {
    // The columns of the upper 3x3; for a TRS matrix R*S the normal matrix is (R*S) * S^-2.
    mat3 m = transpose(mat3(iModel0.xyz, iModel1.xyz, iModel2.xyz));
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(s2, vec3(1e-12))));
    float ndl = max(dot(n, uLightDir), 0.0);
    vec3 h = normalize(uLightDir + normalize(toEye));
    float power = mix(8.0, 160.0, uGloss * uGloss);
    float spec = ndl > 0.0 ? pow(max(dot(n, h), 0.0), power) * (0.04 + 0.4 * uGloss * uGloss) * uSpecular : 0.0;
    vec3 specColor = mix(vec3(1.0), rgb, uMetallic);
    add = specColor * uLightColor * spec + uEmission;
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)
                              : mix(uAmbientEquator, uAmbientGround, -n.y);
    rgb *= (1.0 - 0.6 * uMetallic) * (ambient + uLightColor * ndl);
  }
  vUv = aUv * uTexST.xy + uTexST.zw;
  vDiffuse = vec4(rgb, color.a);
  vAdd = vec4(add, dot(-toEye, uCameraForward));
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Must precede kMeshFragment so that its #ifdef sees the define; the newline ends the directive
// before the next source text begins.
const char* const kAlphaTest = "#define ALPHA_TEST\n";

// The fog factor f is the share of surface colour that remains: with linear fog from 10 to 50,
// depth 20 gives (50 - 20) / 40 = 0.75. The clamp holds it at 1 nearer than the start, and the
// 1e-4 floor avoids a division by zero when start and end coincide. Premultiplying comes after fog
// so that the fog colour is scaled by alpha as well; done earlier, a fully transparent pixel would
// still carry fog colour. An alpha equal to uCutoff passes the test.
const char* const kMeshFragment = R"(in vec2 vUv;
in vec4 vDiffuse;
in vec4 vAdd;

uniform sampler2D uMainTex;
uniform float uCutoff;  // the alpha test's threshold (in the ALPHA_TEST variant)
uniform int uPremultiply;
uniform int uFogMode;      // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec4 uFogParams;   // start, end, density
uniform vec3 uFogColor;

out vec4 fragColor;

void main() {
  vec4 tex = texture(uMainTex, vUv);
  float alpha = tex.a * vDiffuse.a;
#ifdef ALPHA_TEST
  if (alpha < uCutoff) discard;
#endif
  vec3 rgb = tex.rgb * vDiffuse.rgb + vAdd.rgb;
  if (uFogMode != 0) {
    float d = vAdd.w;
    float f;
    if (uFogMode == 1) f = (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4);
    else if (uFogMode == 2) f = exp(-uFogParams.z * d);
    else f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
    rgb = mix(uFogColor, rgb, clamp(f, 0.0, 1.0));
  }
  if (uPremultiply != 0) rgb *= alpha;
  fragColor = vec4(rgb, alpha);
}
)";

// Positions are already in world space, so there is no model matrix. The attributes follow the
// order in which PushVertex writes its nine floats.
const char* const kWorldVertex = R"(layout(location = 0) in vec3 aPosition;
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

// In disc mode uv 0..1 becomes -1..1 about the centre. Alpha is full up to radius 0.35, half at
// 0.675 and zero from 1 on, so the quad's corners (radius 1.41) vanish.
const char* const kWorldFragment = R"(in vec2 vUv;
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

// Takes no attributes: a draw needs uGrid.x * uGrid.y * 6 vertices. On a grid 16 wide, id 100 is
// cell 16, corner 4, which is grid point (1, 1). Setting z equal to w puts the sky on the far
// plane. vDir stays unnormalised so that it blends linearly across a cell. FloorHit gives 0.9 for
// a ray that starts 9 above the floor and ends 1 below; one corner that misses returns 2 and keeps
// the whole cell. Dropped cells leave their pixels unwritten, so the floor must really cover them.
const char* const kSkyVertex = R"(uniform mat4 uInvViewProj;
uniform ivec2 uGrid;  // cells across and up the screen
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunGlow;
uniform vec3 uSunDir;  // towards the light
uniform vec3 uHill;
uniform float uHillHeight;
uniform int uFloor;  // 1: an opaque floor at the height uFloorY covers the view down to it
uniform float uFloorY;
out vec3 vSky;    // gradient and sun glow
out vec3 vShore;  // the far shore's colour
out vec3 vEdge;   // above the shore's foot, below its top (both > 0 inside); cos of the sun angle
out vec3 vDir;

vec2 Ndc(ivec2 corner) { return vec2(corner) / vec2(uGrid) * 2.0 - 1.0; }

// Where the view ray through `ndc` meets the floor, as its share of the way from the near plane
// to the far plane; 2 when it does not meet it on the way.
float FloorHit(vec2 ndc) {
  vec4 a = uInvViewProj * vec4(ndc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(ndc, 1.0, 1.0);
  float ya = a.y / a.w - uFloorY, yb = b.y / b.w - uFloorY;
  return ya > 0.0 && yb < 0.0 ? ya / (ya - yb) : 2.0;
}

// A grid of cells over the whole screen, from the vertex ids; the sky's colours are worked out
// at its corners and blended across each cell, so a pixel costs no more than a plain colour.
// The far shore's outline is linear across a cell: its edges stay sharp.
void main() {
  int cell = gl_VertexID / 6, corner = gl_VertexID - cell * 6;
  ivec2 first = ivec2(cell - (cell / uGrid.x) * uGrid.x, cell / uGrid.x);
  vec2 ndc = Ndc(first + ivec2((corner == 1 || corner == 4 || corner == 5) ? 1 : 0,
                               (corner == 2 || corner == 3 || corner == 5) ? 1 : 0));
  vec4 a = uInvViewProj * vec4(ndc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(ndc, 1.0, 1.0);
  vDir = b.xyz / b.w - a.xyz / a.w;
  vec3 d = normalize(vDir);
  float e = d.y;
  vec3 rgb = e >= 0.0 ? mix(uHorizon, uZenith, sqrt(e)) : mix(uHorizon, uGround, clamp(-e * 6.0, 0.0, 1.0));
  float s = max(dot(d, uSunDir), 0.0);
  float s2 = s * s, s8 = s2 * s2 * s2 * s2;
  float s64 = s8 * s8 * s8 * s8 * s8 * s8 * s8 * s8;
  vSky = rgb + uSunGlow * (0.25 * s8 + 0.6 * s64);
  // Rolling hills by the horizon's bearing, broken into stretches of shore with sea between.
  float az = atan(d.x, d.z);
  float h = 0.6 + 0.25 * sin(az * 3.0 + 1.3) + 0.1 * sin(az * 11.0 + 0.4) + 0.05 * sin(az * 29.0);
  h *= uHillHeight * smoothstep(-0.3, 0.35, sin(az * 2.0 + 0.7));
  // Hazier low down, where the air between is thickest.
  float haze = clamp(1.0 - (e + 0.02) / max(h + 0.02, 1e-4), 0.0, 1.0);
  vShore = mix(uHill, uHorizon, 0.25 + 0.5 * haze * haze);
  vEdge = vec3(uHillHeight > 0.0 ? e + 0.02 : -1.0, h - e, s);
  gl_Position = vec4(ndc, 1.0, 1.0);
  // A cell whose four corners look down at the floor well before the far plane lies wholly on
  // it (that part of the screen is convex): all six of its vertices go to one point off the
  // screen, and its triangles draw nothing.
  if (uFloor != 0) {
    vec2 lo = Ndc(first), hi = Ndc(first + ivec2(1));
    float t = max(max(FloorHit(lo), FloorHit(hi)),
                  max(FloorHit(vec2(lo.x, hi.y)), FloorHit(vec2(hi.x, lo.y))));
    if (t < 0.95) gl_Position = vec4(2.0, 2.0, 1.0, 1.0);
  }
}
)";

// The disc fades in between about 2.1 and 1.6 degrees from the sun's direction. The 0.999 gate
// opens at about 2.6 degrees and must stay wider than the disc, or it would clip the edge. The
// shore is assigned last and so hides the sun behind it.
const char* const kSkyFragment = R"(in vec3 vSky;
in vec3 vShore;
in vec3 vEdge;
in vec3 vDir;
uniform vec3 uSunGlow;
uniform vec3 uSunDir;
out vec4 fragColor;
void main() {
  vec3 rgb = vSky;
  // The sun's disc is too small for the cells: only near it is the angle taken per pixel.
  if (vEdge.z > 0.999) rgb += uSunGlow * 2.0 * smoothstep(0.9993, 0.9996, dot(normalize(vDir), uSunDir));
  if (vEdge.x > 0.0 && vEdge.y > 0.0) rgb = vShore;
  fragColor = vec4(rgb, 1.0);
}
)";

// Maps pixels to clip space with y up: on a screen 1920 wide, x = 960 becomes 0, and y = 0 is the
// bottom edge, as ToOverlay delivers it.
const char* const kOverlayVertex = R"(layout(location = 0) in vec2 aPosition;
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

// The GUI's tint arrives already multiplied into vColor.
const char* const kOverlayFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

}  // namespace engine::gl::sources
