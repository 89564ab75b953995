// Private to the platform: the pictures' textures, made when first drawn and kept inside the pictures.
#pragma once

#include "platform/display/picture.hpp"

#include <SDL_render.h>

namespace zindle {

/// May outlive its renderer.
using Texture = std::shared_ptr<SDL_Texture>;

/// Colours are premultiplied by alpha, so filtering draws no dark fringe from transparent pixels.
/// A picture that cannot be decoded has null for a texture.
class Textures {
public:
    explicit Textures(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

    /// The picture at its size halved that many times.
    [[nodiscard]] SDL_Texture* colours(const Picture& picture, int halvings);
    /// How often it has been halved so far.
    [[nodiscard]] int halvingsAtHand(const Picture& picture);
    /// The picture's brightness, as alpha.
    [[nodiscard]] SDL_Texture* coverage(const Picture& mask);
    [[nodiscard]] bool isOpaque(const Picture& picture);

    /// Decodes the picture ahead of its first drawing.
    void prepare(const Picture& picture);

    /// A texture to draw into.
    [[nodiscard]] Texture makeTarget(int width, int height) const;

private:
    struct Set;

    Set& setOf(const Picture& picture) const;
    Set& loadedSetOf(const Picture& picture) const;
    void loadFullSize(const Picture& picture, Set& set) const;
    [[nodiscard]] Texture make(SDL_TextureAccess access, int width, int height) const;
    [[nodiscard]] Texture upload(const Bitmap& bitmap) const;
    [[nodiscard]] Texture halve(SDL_Texture* texture) const;

    std::shared_ptr<SDL_Renderer> renderer_;
};

/// Sends all drawing into a texture for as long as it lasts.
class DrawingInto {
public:
    DrawingInto(SDL_Renderer* renderer, SDL_Texture* target) : renderer_(renderer) {
        SDL_SetRenderTarget(renderer, target);
    }
    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;
    ~DrawingInto() { SDL_SetRenderTarget(renderer_, nullptr); }

private:
    SDL_Renderer* renderer_;
};

} // namespace zindle
