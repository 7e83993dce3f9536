#pragma once
// The audio module in one include: clips (mono samples made in code or read from anywhere), the
// AudioSource component that plays them from an object (one-shot or looped, volume, pitch, placed
// in the world or heard at the listener), the AudioListener on the camera, the world's
// AudioSystem with its clips by name and master volume, and building blocks for synthesising
// clips. A world is silent until the window layer gives its audio system a device
// (OpenAlBackend); headless runs never open one. Nothing here includes OpenAL.

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/audio/wav_file.h"
