#pragma once
// GLSL sources of the renderer's programs, without their version line: Program::Build puts
// ShaderPreamble() first, so the same text compiles as GLSL 330 core and as GLSL ES 300.

namespace engine::gl::sources {

// Meshes, instanced: per-vertex position, normal, uv, colour; per-instance model matrix (its
// top three rows) and colour. Lit per vertex (one directional light, ambient, specular) or
// unlit; linear or exponential fog over the view depth. The fragment stage's alpha test is
// compiled in only after `kAlphaTest`: a shader that may discard keeps a software rasteriser
// from skipping hidden pixels before it shades them, so opaque meshes use the variant without.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kAlphaTest;
// World-space geometry with vertex colours (trails, debug lines, blob shadows).
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
// The sky behind everything: a gradient by elevation, a glow about the light, a far shore.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// The 2-D overlay in screen pixels.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace engine::gl::sources
