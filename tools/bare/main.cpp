// The yardstick for the game's weight: a bare SDL window that draws one picture and one translucent
// layer at 25 frames a second until it is closed.

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

int main(int count, char** arguments) {
    if (count != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1920, 1080, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* picture = IMG_LoadTexture(renderer, arguments[1]);
    if (picture == nullptr) return 1;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 180);
    for (auto next = std::chrono::steady_clock::now(); SDL_QuitRequested() == SDL_FALSE;) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
        next += std::chrono::milliseconds(40);
        std::this_thread::sleep_until(next);
    }
    SDL_Quit();
}
