#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <SDL.h>
#include <imgui.h>

namespace rt {

// Finds the part of a picture that must be drawn again, by comparing its
// ImGui draw data with the last picture's, triangle by triangle.
//
// Drawing just that part over the last picture gives the very pixels of a
// whole redraw: the area grows until every textured triangle that touches it
// lies inside it, so that no texture is cut at its edge (a scaled one cut
// by a clip rectangle is sampled a little differently). Plain shapes and
// glyphs drawn texel for texel from the font texture cut exactly, and so do
// the commands that a still copy, which holds them uncut, puts in the area,
// and the textures said to be drawn texel for pixel (ExactTextures).
class DamageTracker {
public:
    // The size of a texture that is drawn upright at that size, or none.
    using TextureSizes = std::function<std::optional<SDL_Point>(ImTextureID)>;
    void ExactTextures(TextureSizes sizes) { m_exactTextures = std::move(sizes); }

    // The areas to draw again, apart from each other: none when the picture
    // is unchanged, all of it after Invalidate, a new size, or draw data
    // with callbacks.
    // `copied`: the draw commands before it come into the areas from a copy
    // that drew them uncut, so that only later ones need be whole in them.
    std::vector<SDL_Rect> Damage(const ImDrawData& data, const ImFontAtlas& fonts,
                                 size_t copied = 0);
    // The area grown until no triangle of the commands from `first` up to
    // `end` of the picture Damage was last asked about that cannot be cut
    // crosses its edge.
    SDL_Rect Whole(SDL_Rect area, size_t first, size_t end) const;
    // The next picture is drawn whole (a texture's contents changed, or the
    // last picture was lost).
    void Invalidate() { m_whole = true; }
    // The draw commands (counted over all draw lists) before this one drew
    // the same in the last picture as in the one Damage was last asked about.
    size_t SameCommands() const { return m_sameCommands; }
    // For each draw command of the picture Damage was last asked about, a
    // box that all it draws lies in (empty for one that draws nothing).
    std::vector<SDL_Rect> CommandBounds() const;

private:
    struct Triangle {
        ImDrawVert vertices[3];
        ImTextureID texture;
        ImVec4 clip;
    };
    struct Box {
        int x0, y0, x1, y1;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // What is kept of a triangle: a hash of all it is, where it draws.
    struct Entry {
        uint64_t hash;
        Box box;
    };
    // What is kept of a draw command. Most commands of a picture draw the
    // same as in the last one; their hash, over the bytes they draw from,
    // spares walking their triangles.
    struct Command {
        uint64_t hash = 0;
        std::vector<Entry> triangles;
        std::vector<Box> keepWhole;  // boxes of the triangles that cannot be cut exactly
        Box bounds{0, 0, 0, 0};      // around all its triangles
    };
    static constexpr uint64_t kHashStart = 1469598103934665603ull;
    // Goes on from `seed` over the bytes.
    static uint64_t Hash(uint64_t seed, const void* data, size_t size);
    static Box Bounds(const Triangle& triangle);
    static void Add(Box& area, const Box& box);
    static bool Overlap(const Box& a, const Box& b);
    // Adds the box to the area it overlaps, merging areas it joins.
    static void AddApart(std::vector<Box>& areas, const Box& box);
    bool Collect(const ImDrawData& data, const ImFontAtlas& fonts);
    // Walks the command's triangles into `into`.
    void Walk(const ImDrawList& list, const ImDrawCmd& cmd, const ImVec4& clip, uint64_t seed,
              const ImFontAtlas& fonts, Command& into) const;
    // Adds to the areas what differs between two pictures' same command;
    // whether anything did.
    static bool Compare(const Command& last, const Command& now, std::vector<Box>& areas);
    // Whether the triangle may be cut by a clip rectangle without changing
    // its pixels.
    bool CutsExactly(const Triangle& t, const ImFontAtlas& fonts) const;

    // Reused from picture to picture, so that their triangles' storage is too.
    std::vector<Command> m_last, m_now;
    ImVec2 m_lastSize{0.0f, 0.0f};
    size_t m_sameCommands = 0;
    size_t m_commands = 0;
    bool m_whole = true;
    TextureSizes m_exactTextures;
};

}  // namespace rt
