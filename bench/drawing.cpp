// Drawing a frame of the game, beside bare SDL drawing a scene of the same kind.

#include "bench/figure.hpp"
#include "bench/staged_game.hpp"
#include "platform/host/renderer.hpp"
#include "platform/host/video.hpp"

namespace zindle {
namespace {

constexpr int frameCount = 200;
constexpr double allowedFactor = 1.5;

/// One background, 100 sprites and 200 additive particles. The renderer frees the textures.
class BareScene {
public:
    // Sizes follow the screen's width: at 1536 the sprites are 192 wide and the particles 76.8.
    // The sprites are added first, so the additive particles are drawn over them.
    BareScene(SDL_Renderer* sdl, Size screen) : sdl_(sdl), screen_(screen) {
        background_ = texture(screen, SDL_BLENDMODE_NONE);
        scatter(100, screen.width / 8, SDL_BLENDMODE_BLEND);
        scatter(200, screen.width / 20, SDL_BLENDMODE_ADD);
    }

    void draw() const {
        SDL_RenderClear(sdl_);
        SDL_RenderCopy(sdl_, background_, nullptr, nullptr);
        for (const auto& [picture, place] : sprites_)
            SDL_RenderCopyF(sdl_, picture, nullptr, &place);
    }

private:
    SDL_Texture* texture(Size size, SDL_BlendMode blendMode) {
        Bitmap noise = Bitmap::blank(static_cast<int>(size.width), static_cast<int>(size.height));
        // Noise fills the alpha channel too, so blended pictures have pixels of every opacity.
        std::ranges::generate(noise.bytes, [this] { return random_.between(0, 255); });
        SDL_Texture* const made = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                    noise.width, noise.height);
        SDL_UpdateTexture(made, nullptr, noise.bytes.data(), noise.pitch());
        SDL_SetTextureBlendMode(made, blendMode);
        return made;
    }

    // All the copies share one texture and differ only in place.
    void scatter(int count, double side, SDL_BlendMode blendMode) {
        SDL_Texture* const picture = texture({side, side}, blendMode);
        // Leaves room for the whole picture: on a width of 1536 with a side of 192, the left edge
        // is a fraction of 1344.
        const auto within = [&](double room) {
            return static_cast<float>(random_.fraction() * (room - side));
        };
        const auto extent = static_cast<float>(side);
        while (count-- > 0)
            sprites_.emplace_back(picture,
                                  SDL_FRect{within(screen_.width), within(screen_.height), extent, extent});
    }

    SDL_Renderer* sdl_;
    Size screen_;
    // The fixed seed gives the same scene in each run. It must stay a member with an initializer,
    // since the constructor's body already draws from it.
    Random random_{1};
    SDL_Texture* background_ = nullptr;
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> sprites_;
};

/// OpenGL draws in the background; reading a pixel waits for it.
void finish(SDL_Renderer* sdl) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(sdl, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// Times both scenes on one SDL renderer and compares their medians, so a few disturbed frames
// hardly count. The game's state is not advanced between samples: each one draws the same moment.
Figure measureDrawing(Size screen) {
    StagedGame game(screen);
    game.enter(Position::midGame);
    game.run(fmt::format("{}; wait 300", clearingSwipe));

    const Video video(Video::Kind::offscreen, screen);
    SDL_Renderer* const sdl = video.renderer().get();
    Renderer renderer(video.renderer(), screen);
    const BareScene bareScene(sdl, screen);
    DrawList list;
    std::vector<double> ours;
    std::vector<double> bare;
    for (int frame = 0; frame < frameCount; ++frame) { // by turns, so that other load weighs on both alike
        // The time covers building the draw list, rendering it and waiting for the result, as
        // finish() runs inside the timed work.
        ours.push_back(millisOf([&] {
            game.platform.stage.draw(list);
            renderer.draw(list);
            finish(sdl);
        }));
        bare.push_back(millisOf([&] {
            bareScene.draw();
            finish(sdl);
        }));
    }
    // The limit follows the bare scene of this very run: a bare median of 2 ms allows the game 3
    // ms.
    return {median(ours), median(bare), allowedFactor * median(bare), "ms"};
}

} // namespace

void addDrawingFigures() {
    for (const Size screen : {phoneScreen, Size{1536, 2048}})
        addFigure(fmt::format("drawing a mid-game frame, {}x{}", screen.width, screen.height),
                  [screen] { return measureDrawing(screen); });
}

} // namespace zindle
