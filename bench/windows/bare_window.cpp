// The floor of the window's figures: an OpenGL window that shows one frame and then waits.

#include "finish_frame.hpp"

#include <iostream>

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, 640, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return 1;
    // A driver loads its shader compiler only when something is drawn, so the frame has one tiny picture.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer,
                   SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1),
                   nullptr, nullptr);
    SDL_RenderPresent(renderer);
    finishFrame();
    std::cout << "shown" << std::endl;

    for (SDL_Event event{}; event.type != SDL_QUIT;)
        SDL_WaitEventTimeout(&event, 100);
    SDL_Quit();
}
