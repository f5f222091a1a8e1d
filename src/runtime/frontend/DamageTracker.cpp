/*
 * Turns ImGui draw data into hashed triangles with pixel boxes and returns the rectangles in which
 * two successive pictures differ. Damage has Collect fill m_now, taking over the triangles of
 * commands whose hash is unchanged from m_last; Compare then gathers the boxes of differing
 * triangles, and AddApart keeps the areas disjoint. On leaving, Damage swaps m_now into m_last, so
 * Whole and CommandBounds speak of the latest picture and depend on Damage having run first.
 */
#include "runtime/frontend/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace rt {

uint64_t DamageTracker::Hash(uint64_t seed, const void* data, size_t size) {
    // Eight bytes a step, each mixed in by a multiply and a fold of the high
    // half: every triangle of every picture is hashed, so the bytes-at-a-time
    // way cost a tenth of an animated frame. 64 bits make a missed change
    // unlikely beyond any concern.
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Whole words first, then the leftover bytes one by one: 60 bytes are seven words and four
    // single bytes.
    for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), bytes += sizeof(uint64_t)) {
        uint64_t word;
        // Copied rather than read through a cast pointer, as the bytes need not be aligned for a
        // 64-bit read.
        std::memcpy(&word, bytes, sizeof(word));
        seed = (seed ^ word) * 0x9E3779B97F4A7C15ull;
        // A multiply carries differences only towards the high bits; the fold brings them back
        // down for the next step.
        seed ^= seed >> 32;
    }
    for (; size > 0; --size, ++bytes)
        seed = (seed ^ *bytes) * 1099511628211ull;
    return seed;
}

// The pixels a triangle may touch inside its clip rectangle, with x1 and y1 exclusive. One
// reaching from x = 10.2 to 19.5 gets 9 to 21: floor 10 less one, ceiling 20 plus one. One clipped
// away entirely gets an empty box.
DamageTracker::Box DamageTracker::Bounds(const Triangle& t) {
    float x0 = std::min({t.vertices[0].pos.x, t.vertices[1].pos.x, t.vertices[2].pos.x});
    float y0 = std::min({t.vertices[0].pos.y, t.vertices[1].pos.y, t.vertices[2].pos.y});
    float x1 = std::max({t.vertices[0].pos.x, t.vertices[1].pos.x, t.vertices[2].pos.x});
    float y1 = std::max({t.vertices[0].pos.y, t.vertices[1].pos.y, t.vertices[2].pos.y});
    x0 = std::max(x0, t.clip.x);
    y0 = std::max(y0, t.clip.y);
    x1 = std::min(x1, t.clip.z);
    y1 = std::min(y1, t.clip.w);
    if (x1 <= x0 || y1 <= y0)
        return {0, 0, 0, 0};
    // A pixel beyond each side: the rasteriser may touch the one a vertex
    // lies on.
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

// Grows the area to the smallest box around both. Empty boxes are skipped, since their zero
// corners would otherwise stretch the result to the origin.
void DamageTracker::Add(Box& area, const Box& box) {
    if (box.Empty())
        return;
    if (area.Empty()) {
        area = box;
        return;
    }
    area = {std::min(area.x0, box.x0), std::min(area.y0, box.y0), std::max(area.x1, box.x1),
            std::max(area.y1, box.y1)};
}

// A triangle passes if it is plain, with all its corners on the font atlas's white pixel, or if
// its texture's size is known and it spans as many texels as pixels. A glyph 8 pixels wide whose u
// spans 8/512 of a 512 wide atlas passes; drawn 16 pixels wide it does not. A texture of unknown
// size counts as not exact.
bool DamageTracker::CutsExactly(const Triangle& t, const ImFontAtlas& fonts) const {
    SDL_Point texels{fonts.TexWidth, fonts.TexHeight};
    if (t.texture != fonts.TexID) {
        std::optional<SDL_Point> size = m_exactTextures ? m_exactTextures(t.texture) : std::nullopt;
        if (!size)
            return false;
        texels = *size;
    } else {
        const ImVec2 white = fonts.TexUvWhitePixel;
        bool plain = true;
        for (const ImDrawVert& v : t.vertices)
            plain = plain && v.uv.x == white.x && v.uv.y == white.y;
        if (plain)
            return true;
    }
    // Its texels span as many pixels as the triangle does.
    auto span = [&t](auto get) {
        float lo = get(t.vertices[0]), hi = lo;
        for (const ImDrawVert& v : t.vertices) {
            lo = std::min(lo, get(v));
            hi = std::max(hi, get(v));
        }
        return hi - lo;
    };
    float width = span([](const ImDrawVert& v) { return v.pos.x; });
    float height = span([](const ImDrawVert& v) { return v.pos.y; });
    float texelsWide = span([](const ImDrawVert& v) { return v.uv.x; }) * texels.x;
    float texelsHigh = span([](const ImDrawVert& v) { return v.uv.y; }) * texels.y;
    return std::abs(width - texelsWide) < 0.01f && std::abs(height - texelsHigh) < 0.01f;
}

// The seed already covers the texture and the clip rectangle, so each triangle's hash needs only
// its vertices added. Clearing the vectors keeps their storage for reuse.
void DamageTracker::Walk(const ImDrawList& list, const ImDrawCmd& cmd, const ImVec4& clip,
                         uint64_t seed, const ImFontAtlas& fonts, Command& into) const {
    into.triangles.clear();
    into.keepWhole.clear();
    into.bounds = {0, 0, 0, 0};
    const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
    const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
    Triangle t;
    t.texture = cmd.GetTexID();
    t.clip = clip;
    for (unsigned i = 0; i + 3 <= cmd.ElemCount; i += 3) {
        for (int k = 0; k < 3; ++k)
            t.vertices[k] = vertices[indices[i + k]];
        const Box box = Bounds(t);
        Add(into.bounds, box);
        into.triangles.push_back({Hash(seed, t.vertices, sizeof(t.vertices)), box});
        if (!CutsExactly(t, fonts))
            into.keepWhole.push_back(box);
    }
}

// Fills m_now with one entry per draw command, in order over all lists. Callbacks are looked for
// first, as what they draw cannot be compared; on false, m_now and m_commands are left as they
// were.
bool DamageTracker::Collect(const ImDrawData& data, const ImFontAtlas& fonts) {
    size_t count = 0;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        for (const ImDrawCmd& cmd : data.CmdLists[n]->CmdBuffer)
            if (cmd.UserCallback)
                return false;
        count += static_cast<size_t>(data.CmdLists[n]->CmdBuffer.Size);
    }
    m_now.resize(count);
    m_commands = count;
    size_t index = 0;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            Command& now = m_now[index];
            ImVec4 clip{cmd.ClipRect.x - data.DisplayPos.x, cmd.ClipRect.y - data.DisplayPos.y,
                        cmd.ClipRect.z - data.DisplayPos.x, cmd.ClipRect.w - data.DisplayPos.y};
            const ImTextureID texture = cmd.GetTexID();
            // What all the command's triangles share is hashed once.
            uint64_t seed = Hash(kHashStart, &texture, sizeof(texture));
            seed = Hash(seed, &clip, sizeof(clip));
            // The same indices into the same run of vertices draw the same
            // triangles.
            const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
            uint64_t hash = Hash(seed, &cmd.ElemCount, sizeof(cmd.ElemCount));
            hash = Hash(hash, indices, cmd.ElemCount * sizeof(ImDrawIdx));
            if (cmd.ElemCount > 0) {
                // Hashes the whole run from the lowest to the highest vertex used: indices from 4
                // to 9 cover six vertices. A change to an unused vertex in between only costs a
                // walk, since the triangles' own hashes still match.
                const auto [lo, hi] = std::minmax_element(indices, indices + cmd.ElemCount);
                hash = Hash(hash, list.VtxBuffer.Data + cmd.VtxOffset + *lo,
                            (static_cast<size_t>(*hi) - *lo + 1) * sizeof(ImDrawVert));
            }
            // The last picture's triangles of an unchanged command are taken
            // over; Damage compares only commands whose hashes differ.
            if (index < m_last.size() && m_last[index].hash == hash) {
                // The swap leaves m_last's entry with unrelated old triangles, but with its hash
                // intact. Compare has to stop at equal hashes for this reason.
                std::swap(now.triangles, m_last[index].triangles);
                std::swap(now.keepWhole, m_last[index].keepWhole);
                now.bounds = m_last[index].bounds;
            } else {
                Walk(list, cmd, clip, seed, fonts, now);
            }
            now.hash = hash;
            ++index;
        }
    }
    return true;
}

// Triangles are matched by position. For a changed pair both boxes count: the old one to clear
// what was there, the new one to draw what is there now. With 4 triangles before and 6 now, four
// pairs are compared and the last two are added outright.
bool DamageTracker::Compare(const Command& last, const Command& now, std::vector<Box>& areas) {
    if (last.hash == now.hash)
        return false;
    bool differs = false;
    const size_t common = std::min(last.triangles.size(), now.triangles.size());
    for (size_t i = 0; i < common; ++i)
        if (last.triangles[i].hash != now.triangles[i].hash) {
            AddApart(areas, last.triangles[i].box);
            AddApart(areas, now.triangles[i].box);
            differs = true;
        }
    for (size_t i = common; i < last.triangles.size(); ++i)
        AddApart(areas, last.triangles[i].box);
    for (size_t i = common; i < now.triangles.size(); ++i)
        AddApart(areas, now.triangles[i].box);
    return differs || last.triangles.size() != now.triangles.size();
}

// Strict comparisons, so boxes that only share an edge do not overlap: 0 to 10 and 10 to 20 stay
// apart.
bool DamageTracker::Overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Keeps the areas free of overlaps. Each merge can make the box reach a further area, so the
// search starts over: with areas 0 to 10 and 20 to 30, a box from 8 to 22 leaves the single area 0
// to 30. It ends because every merge removes an area.
void DamageTracker::AddApart(std::vector<Box>& areas, const Box& box) {
    if (box.Empty())
        return;
    // Most boxes of a changed text or shape lie in an area already.
    for (const Box& area : areas)
        if (area.x0 <= box.x0 && area.y0 <= box.y0 && box.x1 <= area.x1 && box.y1 <= area.y1)
            return;
    Box joined = box;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size(); ++i)
            if (Overlap(areas[i], joined)) {
                Add(joined, areas[i]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
    }
    areas.push_back(joined);
}

// Reads m_last, where Damage has put the latest picture. After a picture with callbacks it is
// empty, and so is the result.
std::vector<SDL_Rect> DamageTracker::CommandBounds() const {
    std::vector<SDL_Rect> bounds;
    bounds.reserve(m_last.size());
    for (const Command& command : m_last) {
        const Box& b = command.bounds;
        bounds.push_back(b.Empty() ? SDL_Rect{0, 0, 0, 0}
                                   : SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    }
    return bounds;
}

// Repeats because each growth may reach another triangle: an area ending at 50 grows to 60 for a
// box from 40 to 60, then to 80 for one from 55 to 80. The result is clamped to the display, and
// `end` may lie past the last command.
SDL_Rect DamageTracker::Whole(SDL_Rect area, size_t first, size_t end) const {
    Box box{area.x, area.y, area.x + area.w, area.y + area.h};
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t c = first; c < std::min(end, m_last.size()); ++c)
            for (const Box& b : m_last[c].keepWhole)
                if (Overlap(b, box) &&
                    (b.x0 < box.x0 || b.y0 < box.y0 || b.x1 > box.x1 || b.y1 > box.y1)) {
                    Add(box, b);
                    grew = true;
                }
    }
    const int width = static_cast<int>(m_lastSize.x), height = static_cast<int>(m_lastSize.y);
    int x0 = std::clamp(box.x0, 0, width), y0 = std::clamp(box.y0, 0, height);
    int x1 = std::clamp(box.x1, 0, width), y1 = std::clamp(box.y1, 0, height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

std::vector<SDL_Rect> DamageTracker::Damage(const ImDrawData& data, const ImFontAtlas& fonts,
                                            size_t copied) {
    const int width = static_cast<int>(data.DisplaySize.x);
    const int height = static_cast<int>(data.DisplaySize.y);
    bool sameSize = data.DisplaySize.x == m_lastSize.x && data.DisplaySize.y == m_lastSize.y;
    m_lastSize = data.DisplaySize;
    // Collected even when everything is redrawn, so that the next picture has something to be
    // compared with.
    bool collected = Collect(data, fonts);
    // Its destructor runs at either return, once the comparison is over. It makes this picture the
    // last one and ends an Invalidate; after a picture with callbacks it forces the next to be
    // drawn whole as well.
    struct Keep {
        DamageTracker& tracker;
        bool collected;
        ~Keep() {
            if (collected)
                std::swap(tracker.m_last, tracker.m_now);
            else
                tracker.m_last.clear();
            tracker.m_whole = !collected;
        }
    } keep{*this, collected};
    // Stays zero when everything is redrawn: no command then counts as the same.
    m_sameCommands = 0;
    if (m_whole || !sameSize || !collected)
        return {SDL_Rect{0, 0, width, height}};

    std::vector<Box> areas;
    const size_t common = std::min(m_last.size(), m_now.size());
    // The first command that drew a different triangle, in either picture.
    m_sameCommands = m_commands;
    auto changed = [this](size_t command) { m_sameCommands = std::min(m_sameCommands, command); };
    for (size_t c = 0; c < common; ++c)
        if (Compare(m_last[c], m_now[c], areas))
            changed(c);
    // Commands that are gone leave their old boxes to be redrawn. Their indices are not below
    // m_commands, so they do not lower m_sameCommands.
    for (size_t c = common; c < m_last.size(); ++c)
        for (const Entry& t : m_last[c].triangles) {
            AddApart(areas, t.box);
            changed(c);
        }
    for (size_t c = common; c < m_now.size(); ++c)
        for (const Entry& t : m_now[c].triangles) {
            AddApart(areas, t.box);
            changed(c);
        }

    // Grow until no triangle that cannot be cut crosses an area's edge; a
    // copy that is dropped with this picture gives nothing.
    const size_t fromCopy = m_sameCommands >= copied ? copied : 0;
    // With `copied` at 5 and the first change at command 7, the check starts at 5; with a change
    // at command 3 it starts at 0. Growing one area can bring it across another triangle, hence
    // the repeated passes.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t c = fromCopy; c < m_now.size(); ++c)
            for (const Box& b : m_now[c].keepWhole)
                for (const Box& area : areas)
                    if (Overlap(b, area) &&
                        (b.x0 < area.x0 || b.y0 < area.y0 || b.x1 > area.x1 || b.y1 > area.y1)) {
                        AddApart(areas, b);
                        grew = true;
                        // AddApart has altered the vector this loop runs over, so the loop must
                        // not go on.
                        break;
                    }
    }
    std::vector<SDL_Rect> rects;
    for (const Box& area : areas) {
        // Boxes carry a margin and may reach past the display; what lies wholly outside it is
        // dropped.
        int x0 = std::clamp(area.x0, 0, width), y0 = std::clamp(area.y0, 0, height);
        int x1 = std::clamp(area.x1, 0, width), y1 = std::clamp(area.y1, 0, height);
        if (x1 > x0 && y1 > y0)
            rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return rects;
}

}  // namespace rt
