// Private to the platform: draws a list of quads with as few calls and as little blending as it can.
#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/host/textures.hpp"

#include <span>

namespace zindle {

/// Where a screen lies in a window: centred, in whole pixels, and as large as its proportions allow.
Rect letterbox(Size screen, Size window);

class Renderer {
public:
    Renderer(const std::shared_ptr<SDL_Renderer>& sdl, Size screen)
        : sdl_(sdl.get()), textures_(sdl), screen_(screen) {}

    /// Draws at the output's own resolution, and leaves presenting to the caller.
    void draw(const DrawList& list);
    /// Makes the picture's texture ahead of the frame that needs it.
    void prepare(const Picture& picture) { textures_.prepare(picture); }

private:
    /// What all the quads of one call share.
    struct Material {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;

        friend bool operator==(const Material&, const Material&) = default;
    };

    void beginFrame();
    [[nodiscard]] std::span<const Quad> withoutHidden(const DrawList& list);
    [[nodiscard]] bool isOpaque(const Quad& quad);
    [[nodiscard]] Corners toPixels(Corners corners) const;
    [[nodiscard]] SDL_Texture* textureFor(const Quad& quad);

    void drawPlain(const Quad& quad);
    void drawMasked(const Quad& quad);
    [[nodiscard]] SDL_Texture* scratchOf(SDL_Point size);

    /// `source` is in shares of the texture's size.
    void add(Material material, const Corners& corners, const Rect& source, SDL_Color colour);
    void flush();

    SDL_Renderer* sdl_;
    Textures textures_;
    Size screen_;
    Point zoom_; // output pixels per screen unit
    Material material_;
    std::vector<SDL_Vertex> vertices_;
    Texture scratch_;
};

} // namespace zindle
