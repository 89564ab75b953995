// The floor of the window's figures: an OpenGL window that shows one empty frame and then waits.

#include <SDL.h>

#include <iostream>

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, 640, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::cout << "shown" << std::endl;

    for (SDL_Event event{}; event.type != SDL_QUIT;)
        SDL_WaitEventTimeout(&event, 100);
    SDL_Quit();
}
