#include "tools/content/art/Sheet.h"

#include <algorithm>
#include <cstdio>

#include "tools/content/art/Plist.h"

namespace art {

namespace {

// Each frame keeps two pixels of its own edge colours around it, so filtering
// at its edge (even drawn at a small scale) never reaches a neighbour.
constexpr int kBorder = 2;

std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) + "}}";
}

std::string pairText(int a, int b) { return "{" + std::to_string(a) + "," + std::to_string(b) + "}"; }

}  // namespace

void Sheet::add(const std::string& frame, CanvasPtr picture) {
    if (m_frames.count(frame)) return;
    m_frames.emplace(frame, std::move(picture));
}

int Sheet::pack(int width, std::map<std::string, Place>& places) const {
    std::vector<const std::string*> order;
    for (const auto& kv : m_frames) order.push_back(&kv.first);
    std::stable_sort(order.begin(), order.end(), [&](const std::string* a, const std::string* b) {
        const Canvas& ca = *m_frames.at(*a);
        const Canvas& cb = *m_frames.at(*b);
        if (ca.height() != cb.height()) return ca.height() > cb.height();
        return ca.width() > cb.width();
    });
    // Skyline packing: each slot (picture plus border) goes where it sits
    // lowest, leftmost on ties. Slots touch: each border repeats its own
    // picture's edge, so neighbours never bleed into each other.
    const int pad = 2 * kBorder;
    std::vector<int> skyline(static_cast<size_t>(width), 0);
    int height = 0;
    for (const std::string* name : order) {
        const Canvas& c = *m_frames.at(*name);
        const int w = c.width() + pad, h = c.height() + pad;
        if (w > width) return -1;
        int bestX = -1, bestY = 0;
        // Only the starts of skyline steps can be the lowest place.
        for (int x = 0; x + w <= width; ++x) {
            if (x > 0 && skyline[static_cast<size_t>(x)] == skyline[static_cast<size_t>(x - 1)]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + w);
            if (bestX < 0 || y < bestY) {
                bestX = x;
                bestY = y;
            }
        }
        for (int x = bestX; x < bestX + w; ++x) skyline[static_cast<size_t>(x)] = bestY + h;
        places[*name] = Place{bestX + kBorder, bestY + kBorder};
        height = std::max(height, bestY + h);
    }
    return height;
}

bool Sheet::write(Output& out) const {
    if (m_frames.empty()) {
        std::fprintf(stderr, "kesh_art: sheet %s has no frames\n", m_name.c_str());
        return false;
    }
    // The width whose packing is no taller than 2048 and wastes least.
    std::map<std::string, Place> best;
    int bestWidth = 0, bestHeight = 0;
    // Power-of-two widths, and the widest frame's own width (a sheet of one
    // full-screen picture need not be padded to 1024).
    int widest = 0;
    for (const auto& kv : m_frames) widest = std::max(widest, kv.second->width() + 2 * kBorder);
    widest = (widest + 3) / 4 * 4;
    for (int width : {256, 512, 1024, 2048, widest}) {
        std::map<std::string, Place> places;
        const int height = pack(width, places);
        if (height < 0 || height > 2048) continue;
        if (bestWidth == 0 || static_cast<long>(width) * height < static_cast<long>(bestWidth) * bestHeight) {
            best = places;
            bestWidth = width;
            bestHeight = height;
        }
    }
    if (bestWidth == 0) {
        std::fprintf(stderr, "kesh_art: sheet %s does not fit a 2048 texture\n", m_name.c_str());
        return false;
    }
    bestHeight = (bestHeight + 3) / 4 * 4;

    Canvas texture(bestWidth, bestHeight);
    cairo_t* cr = texture.cr();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    Plist frames = Plist::dict();
    for (const auto& [name, picture] : m_frames) {
        const Place p = best.at(name);
        const int w = picture->width(), h = picture->height();
        picture->flush();
        // The picture with its edge pixels repeated into the border.
        cairo_save(cr);
        cairo_rectangle(cr, p.x - kBorder, p.y - kBorder, w + 2 * kBorder, h + 2 * kBorder);
        cairo_clip(cr);
        cairo_set_source_surface(cr, picture->surface(), p.x, p.y);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        cairo_restore(cr);

        Plist entry = Plist::dict();
        entry.set("frame", Plist::string(rectText(p.x, p.y, w, h)));
        entry.set("offset", Plist::string(pairText(0, 0)));
        entry.set("rotated", Plist::boolean(false));
        entry.set("sourceColorRect", Plist::string(rectText(0, 0, w, h)));
        entry.set("sourceSize", Plist::string(pairText(w, h)));
        frames.set(name, std::move(entry));
    }

    Plist metadata = Plist::dict();
    metadata.set("format", Plist::integer(2));
    metadata.set("realTextureFileName", Plist::string(m_name + ".webp"));
    metadata.set("size", Plist::string(pairText(bestWidth, bestHeight)));
    metadata.set("textureFileName", Plist::string(m_name + ".webp"));
    Plist root = Plist::dict();
    root.set("frames", std::move(frames));
    root.set("metadata", std::move(metadata));

    return out.writeWebp(m_folder + "images/" + m_name + ".webp", texture, true) &&
           out.writeText(m_folder + "images/" + m_name + ".plist", root.document());
}

}  // namespace art
