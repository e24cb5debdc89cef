#pragma once
// Every map background texture the levels name ("images/<name>.webp",
// 640 x 1136). A play layer takes the number that starts at the name's
// 13th character as the map's colour index, which picks the colour set of
// the track lines (1: set 2; 2: set 1 or 3; 3: set 1 or 5; 4: set 1 or 0;
// 5: set 2 or 0, always 0 in Arcade; any other: set 3). So every name is
// "map_texture_" (12 characters), the index, then the theme. The art
// generator draws one texture per row of this table (header only, so it
// can include it without linking the data generator).
#include <string>
#include <vector>

struct MapTexture {
    const char* name;
    int mapIndex;
    const char* theme;      // what the picture shows
    const char* baseColour;  // calm, low-contrast ground (#rrggbb)
    const char* accentColour;
};

class MapTextures {
public:
    static const std::vector<MapTexture>& all();
    // The textures of a Puzzle world (1..6), an Arcade stretch or a
    // Challenge pack cycle through these.
    static const MapTexture& forTheme(int theme, int variant);
    static const MapTexture* find(const std::string& name);
    static constexpr int THEMES = 6;
};

inline const std::vector<MapTexture>& MapTextures::all() {
    static const std::vector<MapTexture> table = {
        {"map_texture_1_tidepools", 1, "tide pools: wet sand, shallow pools, pebbles", "#c9b98f", "#7fb7b0"},
        {"map_texture_1_sandbar", 1, "sand bar at low tide: ripples, scattered shells", "#d6c69c", "#9cc3c0"},
        {"map_texture_2_coral", 2, "coral garden seen from above: soft corals on pale sand", "#6fa3a8", "#e0a487"},
        {"map_texture_2_lagoon", 2, "quiet lagoon: turquoise water over white sand", "#79b4b8", "#f0d7a8"},
        {"map_texture_3_kelp", 3, "kelp forest: long fronds over a dark green floor", "#3f6b55", "#a8c46a"},
        {"map_texture_3_seagrass", 3, "seagrass meadow: swaying blades, sandy patches", "#557a5a", "#c8d18a"},
        {"map_texture_4_harbour", 4, "harbour stones: worn flagstones, ropes, moss", "#7c7a72", "#b39a6b"},
        {"map_texture_4_docks", 4, "old docks: weathered planks and iron rings", "#6e6256", "#a9926a"},
        {"map_texture_5_cliffs", 5, "lighthouse cliffs: grass, rock and sea spray", "#6d7f6a", "#d8d2c0"},
        {"map_texture_5_headland", 5, "windy headland: heather and granite", "#7a6f7c", "#cfc6a6"},
        {"map_texture_6_deepsea", 6, "deep sea: dark blue depths with faint light rays", "#1f3550", "#4f86a6"},
        {"map_texture_6_trench", 6, "ocean trench: glowing specks over dark rock", "#1b2a3d", "#5fa3a0"},
    };
    return table;
}

inline const MapTexture& MapTextures::forTheme(int theme, int variant) {
    const auto& t = all();
    int row = ((theme - 1) % THEMES + THEMES) % THEMES * 2 + (variant & 1);
    return t[static_cast<size_t>(row)];
}

inline const MapTexture* MapTextures::find(const std::string& name) {
    for (const MapTexture& t : all()) {
        if (name == t.name) return &t;
    }
    return nullptr;
}
