#pragma once
// The render module in one include: meshes, textures, materials, renderers, particles, cameras,
// lights, debug lines and the 2-D overlay. Headless: nothing here needs a GPU.

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
