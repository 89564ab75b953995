// Waits until OpenGL has drawn all that it was given.
#pragma once

#include <SDL.h>

/// Presenting does not do that with the offscreen video driver, whose undrawn frames would pile up in memory.
inline void finishFrame() {
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}
