/*
 * Decodes pictures and uploads them as SDL textures, kept in a Set that hangs on the picture
 * itself. A request about a picture goes through setOf, which starts an empty Set when there is
 * none or its renderer is another or gone. Colour levels and opacity then load on first need, each
 * smaller level drawn from the one before. A large picture gives up its full size until that is
 * asked for.
 */
#include "platform/host/textures.hpp"

#include <optional>
#include <utility>

namespace zindle {
namespace {

constexpr int full = 255;

// Rounds to the nearest: 100 by 129 is 12900, and with 127 added gives 51, where plain division
// gives 50.
std::uint8_t times(int value, int share) {
    return static_cast<std::uint8_t>((value * share + full / 2) / full);
}

template <class Change>
void forEachPixel(Bitmap& bitmap, Change change) {
    std::uint8_t* const end = bitmap.bytes.data() + bitmap.bytes.size();
    for (std::uint8_t* pixel = bitmap.bytes.data(); pixel != end; pixel += Bitmap::bytesPerPixel)
        change(pixel[0], pixel[1], pixel[2], pixel[3]);
}

/// Returns whether every pixel is opaque.
bool premultiply(Bitmap& bitmap) {
    bool isOpaque = true;
    forEachPixel(bitmap, [&](auto& red, auto& green, auto& blue, auto alpha) {
        if (alpha == full)
            return;
        isOpaque = false;
        red = times(red, alpha);
        green = times(green, alpha);
        blue = times(blue, alpha);
    });
    return isOpaque;
}

Bitmap decode(const Picture& picture) {
    return picture.decode ? picture.decode() : Bitmap{};
}

/// Such a picture, a glyph sheet for one, keeps its full size only once that has been drawn.
bool isLarge(const Picture& picture) {
    constexpr double manyPixels = 1e6;
    return picture.size.width * picture.size.height > manyPixels;
}

} // namespace

// Empty levels mean that nothing was loaded yet; a null level 0 was given up or failed to load.
struct Textures::Set {
    std::weak_ptr<SDL_Renderer> renderer;
    std::vector<Texture> levels; ///< each half the size of the one before
    std::optional<Texture> coverage;
    bool isOpaque = false;
    bool needsFullSize = false;
};

SDL_Texture* Textures::colours(const Picture& picture, int halvings) {
    Set& set = loadedSetOf(picture);
    auto& levels = set.levels;
    // The first request for level 0 sets needsFullSize for good, so a picture that fails to decode
    // is tried here only once more.
    if (halvings == 0 && !std::exchange(set.needsFullSize, true) && !levels[0])
        loadFullSize(picture, set);
    while (std::cmp_less_equal(levels.size(), halvings))
        levels.push_back(halve(levels.back().get()));
    // By now a halved level exists, so the loop above never has to halve a level given up here.
    if (!set.needsFullSize && isLarge(picture))
        levels[0] = nullptr;
    return levels[static_cast<std::size_t>(halvings)].get();
}

int Textures::halvingsAtHand(const Picture& picture) {
    return static_cast<int>(loadedSetOf(picture).levels.size()) - 1;
}

void Textures::prepare(const Picture& picture) {
    static_cast<void>(colours(picture, isLarge(picture) ? 1 : 0));
}

SDL_Texture* Textures::coverage(const Picture& mask) {
    // Taken from setOf, so a picture used only as a mask never loads its colours.
    Set& set = setOf(mask);
    if (!set.coverage) {
        Bitmap bitmap = decode(mask);
        forEachPixel(bitmap, [](auto red, auto green, auto blue, auto& alpha) {
            alpha = times((red + green + blue) / 3, alpha);
        });
        set.coverage = upload(bitmap);
    }
    return set.coverage->get();
}

bool Textures::isOpaque(const Picture& picture) {
    return loadedSetOf(picture).isOpaque;
}

Texture Textures::makeTarget(int width, int height) const {
    return make(SDL_TEXTUREACCESS_TARGET, width, height);
}

Textures::Set& Textures::setOf(const Picture& picture) const {
    const auto* known = static_cast<const Set*>(picture.texture.get());
    if (!known || known->renderer.lock() != renderer_)
        picture.texture = std::make_shared<Set>(Set{renderer_});
    return *static_cast<Set*>(picture.texture.get());
}

Textures::Set& Textures::loadedSetOf(const Picture& picture) const {
    Set& set = setOf(picture);
    if (set.levels.empty()) {
        // loadFullSize writes to this slot. It stays when loading fails, which keeps later calls
        // from decoding again.
        set.levels.emplace_back();
        loadFullSize(picture, set);
    }
    return set;
}

void Textures::loadFullSize(const Picture& picture, Set& set) const {
    Bitmap bitmap = decode(picture);
    const bool isOpaque = premultiply(bitmap);
    set.levels[0] = upload(bitmap);
    // An empty bitmap has no transparent pixel and would pass for opaque, hence the test of the
    // texture.
    set.isOpaque = set.levels[0] && isOpaque;
}

Texture Textures::make(SDL_TextureAccess access, int width, int height) const {
    SDL_Texture* const made =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!made)
        return nullptr;
    return {made, [renderer = std::weak_ptr(renderer_)](SDL_Texture* texture) {
                if (!renderer.expired()) // a renderer frees its textures when it goes
                    SDL_DestroyTexture(texture);
            }};
}

Texture Textures::upload(const Bitmap& bitmap) const {
    Texture texture = make(SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (texture)
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.bytes.data(), bitmap.pitch());
    return texture;
}

/// Linear filtering at exactly half the size averages each four pixels.
Texture Textures::halve(SDL_Texture* texture) const {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Rounding up turns 5 into 3 and keeps 1 at 1. For a null texture both sizes stay 0, SDL
    // refuses the target, and null is passed on.
    Texture half = makeTarget((width + 1) / 2, (height + 1) / 2);
    if (half) {
        const DrawingInto into(renderer_.get(), half.get());
        // Blending would mix the copy with whatever the new target holds.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_.get(), texture, nullptr, nullptr);
    }
    return half;
}

} // namespace zindle
