/*
 * Turns a list of quads into batches of triangles for SDL, in the order of the list. A frame
 * starts by fitting the game's screen into the output, which sets the zoom that later steps use to
 * get from screen units to pixels. Quads beneath the last opaque one that fills the screen are
 * left out, as are those off the screen. Triangles gather while texture and blend mode stay the
 * same, and are drawn when either changes, before a masked quad and at the end of the frame.
 */
#include "platform/host/renderer.hpp"

namespace zindle {
namespace {

constexpr double full = 255;
constexpr SDL_Color white{255, 255, 255, 255};
constexpr Rect wholeTexture{0, 0, 1, 1};

/// Linear filtering skips pixels, and so shimmers, as a picture nears half its size.
constexpr double sharpestShrink = 1.75;
constexpr int mostHalvings = 3;
/// More would mix a frame of a sheet with its neighbours.
constexpr int mostHalvingsOfFrame = 2;
constexpr double largestScratch = 4096;

SDL_BlendMode blendOf(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode over() {
    return blendOf(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

// Replaces the target with the source, in proportion to the alpha that the target already holds:
// over a mask of half alpha, a picture comes out at half strength.
SDL_BlendMode within() {
    return blendOf(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO);
}

/// Premultiplied. With no alpha such a colour hides nothing and only adds, so both blends share one call.
SDL_Color vertexColour(const Quad& quad) {
    const auto limited = [](double value) { return value > 0 ? std::min(value, full) : 0; };
    const double opacity = limited(quad.colour.alpha) / full;
    const auto channel = [&](double value) {
        return static_cast<Uint8>(std::lround(limited(value) * opacity));
    };
    return {channel(quad.colour.red), channel(quad.colour.green), channel(quad.colour.blue),
            channel(quad.blend == Blend::add ? 0 : full)};
}

Rect sourceOf(const Quad& quad) {
    if (!quad.picture)
        return wholeTexture;
    const auto share = [](double part, double whole) { return std::clamp(part / whole, 0.0, 1.0); };
    const auto [width, height] = quad.picture->size;
    return {share(quad.source.left, width), share(quad.source.top, height), share(quad.source.right, width),
            share(quad.source.bottom, height)};
}

Rect boxAround(const Corners& corners) {
    Rect box = Rect::at(corners[0], {});
    for (const Point corner : corners)
        box = box.united(Rect::at(corner, {}));
    return box;
}

Size sidesOf(const Corners& corners) {
    return {length(corners[1] - corners[0]), length(corners[3] - corners[0])};
}

bool isOnScreen(const Corners& corners, Size screen) {
    const Rect box = boxAround(corners);
    return box.right > 0 && box.bottom > 0 && box.left < screen.width && box.top < screen.height &&
           box.width() > 0 && box.height() > 0;
}

bool fillsScreen(const Corners& corners, Size screen) {
    constexpr double slack = 0.01; // scaling a picture to the screen's size is not exact
    const Rect box = boxAround(corners);
    // A turned quad can leave the screen's corners bare though its box covers them, so its corners
    // must also equal those of the box.
    return box.left <= slack && box.top <= slack && box.right >= screen.width - slack &&
           box.bottom >= screen.height - slack && corners == cornersOf(box, {});
}

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace

Rect letterbox(Size screen, Size window) {
    // The tighter side decides. For a screen of 800 by 600 in a window of 1920 by 1200 the zoom is
    // 2, not 2.4, which leaves bars of 160 pixels at the left and right.
    const double zoom = std::min(window.width / screen.width, window.height / screen.height);
    const Size size{std::round(screen.width * zoom), std::round(screen.height * zoom)};
    const Point margin = window.centre() - size.centre();
    return Rect::at({std::floor(margin.x), std::floor(margin.y)}, size);
}

void Renderer::draw(const DrawList& list) {
    beginFrame();
    for (const Quad& quad : withoutHidden(list)) {
        if (!isOnScreen(quad.corners, screen_))
            continue;
        if (quad.mask)
            drawMasked(quad);
        else
            drawPlain(quad);
    }
    flush();
}

void Renderer::beginFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    const Rect box = letterbox(screen_, {static_cast<double>(width), static_cast<double>(height)});
    zoom_ = {box.width() / screen_.width, box.height() / screen_.height};
    const SDL_Rect viewport{static_cast<int>(box.left), static_cast<int>(box.top),
                            static_cast<int>(box.width()), static_cast<int>(box.height())};
    SDL_RenderSetViewport(sdl_, &viewport);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clears the whole output, not just the viewport, so the bars turn black too.
    SDL_RenderClear(sdl_);
}

std::span<const Quad> Renderer::withoutHidden(const DrawList& list) {
    const auto cover = std::find_if(list.rbegin(), list.rend(), [this](const Quad& quad) {
        return fillsScreen(quad.corners, screen_) && isOpaque(quad);
    });
    // A reverse iterator's base is one past its element, so std::prev steps back onto the cover
    // itself, which must still be drawn.
    return {cover == list.rend() ? list.begin() : std::prev(cover.base()), list.end()};
}

bool Renderer::isOpaque(const Quad& quad) {
    return quad.colour.alpha >= full && quad.blend == Blend::normal && !quad.mask &&
           (!quad.picture || textures_.isOpaque(*quad.picture));
}

Corners Renderer::toPixels(Corners corners) const {
    for (Point& corner : corners)
        corner = {corner.x * zoom_.x, corner.y * zoom_.y};
    return corners;
}

SDL_Texture* Renderer::textureFor(const Quad& quad) {
    if (!quad.picture)
        return nullptr;
    const Size shown = sidesOf(toPixels(quad.corners));
    double shrink = std::min(quad.source.width() / shown.width, quad.source.height() / shown.height);
    int limit = quad.source.size() == quad.picture->size ? mostHalvings : mostHalvingsOfFrame;
    if (quad.colour.alpha < full) // what fades is passing, and not worth the memory of another level
        limit = std::min(limit, textures_.halvingsAtHand(*quad.picture));
    int halvings = 0;
    // A shrink of 4 becomes 2, then 1, which takes two halvings if the limit allows; one of
    // exactly 1.75 takes none.
    for (; shrink > sharpestShrink && halvings < limit; shrink /= 2)
        ++halvings;
    return textures_.colours(*quad.picture, halvings);
}

void Renderer::drawPlain(const Quad& quad) {
    SDL_Texture* const texture = textureFor(quad);
    // No texture is right for a quad without a picture, which is plain colour; for one with a
    // picture it means that there is nothing to draw.
    if (texture || !quad.picture)
        add({texture, isOpaque(quad) ? SDL_BLENDMODE_NONE : over()}, toPixels(quad.corners), sourceOf(quad),
            vertexColour(quad));
}

/// Puts mask and picture together upright in a scratch texture, and draws that in the picture's place.
void Renderer::drawMasked(const Quad& quad) {
    // An earlier masked quad may still wait with the same scratch texture as its material, and
    // must reach the screen before the scratch is drawn over or replaced.
    flush();
    const Corners& corners = quad.corners;
    const auto pixels = [](double side) { return side < largestScratch ? std::ceil(side) : largestScratch; };
    const Size sides = sidesOf(toPixels(corners));
    const Size size{pixels(sides.width), pixels(sides.height)};
    SDL_Texture* const scratch = scratchOf({static_cast<int>(size.width), static_cast<int>(size.height)});
    SDL_Texture* const picture = textureFor(quad);
    SDL_Texture* const mask = textures_.coverage(*quad.mask);
    if (!scratch || !picture || !mask)
        return;

    // Maps scratch pixels to the quad on the screen; its inverse takes the mask's corners into the
    // scratch. For an upright quad 100 wide at x 50 and a scratch 200 wide, a mask corner at x 75
    // lands at (75 - 50) * 2 = 50.
    const Transform toScreen{(corners[1] - corners[0]) * (1 / size.width),
                             (corners[3] - corners[0]) * (1 / size.height), corners[0]};
    Corners maskCorners;
    std::ranges::transform(quad.maskCorners, maskCorners.begin(), toScreen.inverse());
    {
        const DrawingInto into(sdl_, scratch);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
        SDL_RenderClear(sdl_);
        // The mask goes first, unblended, because the picture is then weighed by the alpha found
        // there; outside the mask that is the cleared 0. Both are white, since the quad's own
        // colour comes in once, with the last add.
        add({mask, SDL_BLENDMODE_NONE}, maskCorners, wholeTexture, white);
        add({picture, within()}, cornersOf(Rect::at({}, size), {}), sourceOf(quad), white);
        // Must come while the scratch is still the target.
        flush();
    }
    add({scratch, over()}, toPixels(corners), wholeTexture, vertexColour(quad));
}

SDL_Texture* Renderer::scratchOf(SDL_Point size) {
    SDL_Point present{};
    SDL_QueryTexture(scratch_.get(), nullptr, nullptr, &present.x, &present.y);
    if (present.x != size.x || present.y != size.y)
        scratch_ = textures_.makeTarget(size.x, size.y);
    return scratch_.get();
}

void Renderer::add(Material material, const Corners& corners, const Rect& source, SDL_Color colour) {
    // The waiting triangles belong to the old material, so they go out before it is replaced; this
    // also keeps the list's order.
    if (material != material_)
        flush();
    material_ = material;
    const Corners sourceCorners = cornersOf(source, {});
    constexpr std::array<std::size_t, 6> twoTriangles{0, 1, 2, 0, 2, 3};
    for (const std::size_t corner : twoTriangles)
        vertices_.push_back({toSdl(corners[corner]), colour, toSdl(sourceCorners[corner])});
}

void Renderer::flush() {
    if (vertices_.empty())
        return;
    // SDL keeps the blend mode with the texture, and one texture can serve several modes, so it is
    // set anew for each batch. Plain colour takes the renderer's mode instead.
    if (material_.texture)
        SDL_SetTextureBlendMode(material_.texture, material_.blendMode);
    else
        SDL_SetRenderDrawBlendMode(sdl_, material_.blendMode);
    SDL_RenderGeometry(sdl_, material_.texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                       0);
    vertices_.clear();
}

} // namespace zindle
