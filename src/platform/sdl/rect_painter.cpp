#include "platform/sdl/rect_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace korvallo {

namespace {

SDL_Color Mix(Color top, Color bottom, float t, float alphaScale) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<Uint8>(std::lround(static_cast<float>(a) +
                                              (static_cast<float>(b) - static_cast<float>(a)) * t));
    };
    SDL_Color c{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b),
                lerp(top.a, bottom.a)};
    c.a = static_cast<Uint8>(std::lround(static_cast<float>(c.a) * alphaScale));
    return c;
}

}  // namespace

void PaintRect(PaintTarget& target, const RectCommand& command) {
    if (command.top.a == 0 && command.bottom.a == 0)
        return;
    if (!target.BeginCommand(command.clip))
        return;
    const RectF r = ReferenceToOutput(target.Box(), command.dest);
    if (r.w <= 0.0f || r.h <= 0.0f)
        return;
    SDL_Renderer* renderer = target.Renderer();
    const float radius = std::min({command.radius * target.Box().scale, r.w * 0.5f, r.h * 0.5f});

    if (radius < 0.5f && command.top == command.bottom) {
        const Color c = command.top;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        const SDL_Rect px = RoundRect(r);
        SDL_RenderFillRect(renderer, &px);
        return;
    }

    auto colorAt = [&](float y, float alphaScale) {
        return Mix(command.top, command.bottom, (y - r.y) / r.h, alphaScale);
    };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    if (radius < 0.5f) {
        const SDL_Rect px = RoundRect(r);
        const float x0 = static_cast<float>(px.x), y0 = static_cast<float>(px.y);
        const float x1 = x0 + static_cast<float>(px.w), y1 = y0 + static_cast<float>(px.h);
        for (const SDL_FPoint p :
             {SDL_FPoint{x0, y0}, SDL_FPoint{x1, y0}, SDL_FPoint{x1, y1}, SDL_FPoint{x0, y1}})
            vertices.push_back({p, colorAt(p.y, 1.0f), {0, 0}});
        indices = {0, 1, 2, 0, 2, 3};
    } else {
        // The outline: four quarter arcs, each point with its outward normal.
        const int steps = std::clamp(static_cast<int>(std::ceil(radius / 3.0f)), 3, 24);
        const float centres[4][2] = {{r.x + r.w - radius, r.y + radius},
                                     {r.x + r.w - radius, r.y + r.h - radius},
                                     {r.x + radius, r.y + r.h - radius},
                                     {r.x + radius, r.y + radius}};
        struct Edge {
            float x, y, nx, ny;
        };
        std::vector<Edge> edge;
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= steps; ++i) {
                // Starts at the top of the right side and runs clockwise on screen.
                const float angle = (static_cast<float>(corner) * 0.25f +
                                     0.25f * static_cast<float>(i) / static_cast<float>(steps)) *
                                        2.0f * std::numbers::pi_v<float> -
                                    std::numbers::pi_v<float> * 0.5f;
                const float nx = std::cos(angle), ny = std::sin(angle);
                edge.push_back(
                    {centres[corner][0] + nx * radius, centres[corner][1] + ny * radius, nx, ny});
            }
        }
        const int n = static_cast<int>(edge.size());
        const SDL_FPoint centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        vertices.push_back({centre, colorAt(centre.y, 1.0f), {0, 0}});
        // Half a pixel in and out of the true edge, fading to nothing across it.
        for (const Edge& e : edge) {
            const SDL_FPoint p{e.x - e.nx * 0.5f, e.y - e.ny * 0.5f};
            vertices.push_back({p, colorAt(p.y, 1.0f), {0, 0}});
        }
        for (const Edge& e : edge) {
            const SDL_FPoint p{e.x + e.nx * 0.5f, e.y + e.ny * 0.5f};
            vertices.push_back({p, colorAt(p.y, 0.0f), {0, 0}});
        }
        for (int i = 0; i < n; ++i) {
            const int a = 1 + i, b = 1 + (i + 1) % n;
            const int oa = a + n, ob = b + n;
            indices.insert(indices.end(), {0, a, b, a, oa, ob, a, ob, b});
        }
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace korvallo
