/*
 * Builds the complete art pack by running the painters and passing their results to one Output.
 * Sheets come from plans, which are lists of frame names: each name is drawn, added to its Sheet,
 * and the Sheet is then written. Map backgrounds come from the texture table, one picture per row,
 * with the look worked out from the row's place among rows of the same map index. The full run
 * puts sounds and maps on two extra threads while the calling thread does the remaining steps in
 * turn. Failures are collected in flags, so one bad file makes the result false without stopping
 * the steps after it.
 */
#include "tools/content/art/Pack.h"

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tools/content/art/Backgrounds.h"
#include "tools/content/art/BallArt.h"
#include "tools/content/art/FontBaker.h"
#include "tools/content/art/InterfaceArt.h"
#include "tools/content/art/LabelFonts.h"
#include "tools/content/art/Lettering.h"
#include "tools/content/art/Particles.h"
#include "tools/content/art/PlayArt.h"
#include "tools/content/art/Random.h"
#include "tools/content/art/Sheet.h"
#include "tools/content/art/SideGameArt.h"
#include "tools/content/art/Sounds.h"
#include "tools/content/art/Texts.h"
#include "tools/content/MapTextures.h"

namespace art {

namespace {

// Button pictures follow a suffix rule: "pause" gives pause_normal.png and pause_selected.png, and
// disabled adds pause_disable.png. The names must match what InterfaceArt::draw knows, or the
// sheet run reports them as missing.
std::vector<std::string> states(const std::string& stem, bool disabled = false) {
    std::vector<std::string> names = {stem + "_normal.png", stem + "_selected.png"};
    if (disabled) names.push_back(stem + "_disable.png");
    return names;
}

// Both ends are included, and from greater than to gives an empty list. The pattern must hold
// exactly one int conversion: "sun_lighting_%03d.png" with 1 and 3 gives 001, 002 and 003.
std::vector<std::string> numbered(const char* pattern, int from, int to) {
    std::vector<std::string> names;
    // snprintf cuts a name to 63 characters plus the terminator, so a longer pattern would yield a
    // shortened frame name instead of an error.
    char name[64];
    for (int i = from; i <= to; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        names.push_back(name);
    }
    return names;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The name is a bare pointer that the plan does not own, so it has to outlive the plan; the string
// literals used below do.
struct SheetPlan {
    const char* name;
    std::vector<std::string> frames;  // drawn by InterfaceArt
};

// Which interface frames each sheet holds. A scene finds its frames in the
// sheets it loads: frames several scenes share are copied, identical, into
// each of their sheets. The balls, the map covers and the play pieces are
// added to "bubbles" and "game_common" by their own painters.
std::vector<SheetPlan> interfaceSheets() {
    std::vector<SheetPlan> plans;

    SheetPlan ui{"game_ui", {"bottom_bg.png", "progress_empty.png", "progress_full.png", "bottom_time.png",
                             "bottom_shoots.png", "two_chain.png", "three_chain.png", "four_chain.png",
                             "five_chain.png", "six_chain.png", "seven_chain.png", "combo.png", "check_icon.png",
                             "level_layer_bg.png", "new_highscore.png", "level_cleared.png", "level_failed.png",
                             "large_star_black.png", "rate_bg.png", "rate_me.png", "rate_me_selected.png",
                             "no_thanks.png", "no_thanks_selected.png", "level_up.png", "game_over.png",
                             "top_one.png", "top_two.png", "top_three.png", "game_warn.png"}};
    append(ui.frames, states("pause"));
    append(ui.frames, states("x2", true));
    for (const char* stem : {"replay", "home", "play", "select_level", "next_level", "rank", "game_back"})
        append(ui.frames, states(stem));
    append(ui.frames, states("sound", true));
    append(ui.frames, states("music", true));
    // push_back copies the plan, so frames appended to ui after this line would not reach the
    // sheet.
    plans.push_back(ui);

    SheetPlan help{"help", {"help1.png", "help2.png"}};
    append(help.frames, states("back"));
    plans.push_back(help);

    plans.push_back({"menu_bg", {"menu_bg.png"}});

    SheetPlan menu{"menu", {"exit_bg.png"}};
    for (const char* stem : {"continue", "puzzle", "arcade", "challenge", "achi", "help", "achievement", "yes", "no",
                             "rateme"})
        append(menu.frames, states(stem));
    append(menu.frames, numbered("sun_lighting_%03d.png", 1, 3));
    plans.push_back(menu);

    SheetPlan common{"menu_common", {}};
    // The same six names as in game_ui, drawn again for this sheet, so a change to one of these
    // buttons shows up in both.
    append(common.frames, states("music", true));
    append(common.frames, states("sound", true));
    plans.push_back(common);

    SheetPlan worlds{"worlds", {"world_select_default.png", "world_coming.png"}};
    append(worlds.frames, numbered("world_select_%02d.png", 1, 6));
    append(worlds.frames, numbered("collect_en_%02d.png", 1, 5));
    plans.push_back(worlds);

    SheetPlan goal{"goal", {"goal_world_select_default.png", "goal_world_coming.png"}};
    append(goal.frames, numbered("goal_world_select_%02d.png", 1, 3));
    append(goal.frames, numbered("goal_collect_en_%02d.png", 1, 2));
    plans.push_back(goal);

    SheetPlan level{"level_common", {"level_block.png", "level_lock.png", "season_lock.png", "star.png"}};
    // This series starts at 0, so it gives four frames, level_star_000.png to level_star_003.png.
    append(level.frames, numbered("level_star_%03d.png", 0, 3));
    plans.push_back(level);

    SheetPlan dialog{"game_dialog", {"game_dialog.png", "black.png", "page_dot_black.png", "page_dot_white.png"}};
    append(dialog.frames, states("back"));
    plans.push_back(dialog);

    SheetPlan achievement{"achivement", {}};
    append(achievement.frames, states("leaderboard"));
    append(achievement.frames, states("achievements"));
    plans.push_back(achievement);

    SheetPlan records{"arcade_achivement", {"top_one.png", "top_two.png", "top_three.png", "scoring.png"}};
    append(records.frames, states("music", true));
    append(records.frames, states("play"));
    plans.push_back(records);

    plans.push_back({"splash", {"splash_logo.png"}});
    plans.push_back({"preload", {"loading_icon.png", "preload_desc_en.png", "progress_empty.png", "progress_full.png",
                                 "loading_tag.png"}});
    return plans;
}

}  // namespace

bool Pack::writeSheets(Output& out) {
    bool ok = true;
    {
        // The block ends the life of this sheet before the next one is started, so the two are not
        // held in memory together.
        Sheet bubbles("bubbles");
        BallArt::addTo(bubbles);
        PlayArt::addCovers(bubbles);
        // The write stands to the left of &&, so it runs even when ok is already false. With the
        // operands swapped, one failure would skip every later write. The same order is kept
        // throughout this code.
        ok = bubbles.write(out) && ok;
    }
    {
        Sheet common("game_common");
        PlayArt::addTo(common);
        ok = common.write(out) && ok;
    }
    // The loop keeps the returned vector alive until it ends, so plan and its frame names stay
    // valid in the body.
    for (const SheetPlan& plan : interfaceSheets()) {
        Sheet sheet(plan.name);
        for (const std::string& frame : plan.frames) {
            // A null picture means that no drawing exists for the name. The frame is reported and
            // left out, the loop goes on so that one run lists all missing names, and the sheet is
            // still written, but the result is false.
            CanvasPtr picture = InterfaceArt::draw(frame);
            if (!picture) {
                std::fprintf(stderr, "kesh_art: nothing draws the frame %s of %s\n", frame.c_str(), plan.name);
                ok = false;
                continue;
            }
            // The picture is handed over here and must not be used afterwards.
            sheet.add(frame, std::move(picture));
        }
        ok = sheet.write(out) && ok;
    }
    return ok;
}

namespace {

// The second row of a map index in the table is that index's second look.
Look lookOfRow(const MapTexture& row) {
    // Counts the rows above this one that share its map index. With map indexes 1, 2, 1 the third
    // row gets variant 1 and the other two get 0.
    int variant = 0;
    for (const MapTexture& other : MapTextures::all()) {
        // Rows are compared by address, so the caller must pass the table's own element. A copy
        // would match nothing and be counted after its own original, giving a variant one or more
        // too high.
        if (&other == &row) break;
        if (other.mapIndex == row.mapIndex) ++variant;
    }
    return Backgrounds::lookFor(row.name, row.mapIndex, variant, row.baseColour, row.accentColour);
}

}  // namespace

// Goes through the same table row and variant count as writeMaps, so both derive a world's look in
// one way.
Look Pack::worldLook(int theme, int variant) { return lookOfRow(MapTextures::forTheme(theme, variant)); }

bool Pack::writeMaps(Output& out) {
    bool ok = true;
    for (const MapTexture& row : MapTextures::all()) {
        // The random seed is taken from the row's name and not from its position, so adding
        // another map leaves the seeds of the existing ones alone.
        CanvasPtr map = Backgrounds::paint(lookOfRow(row), Backgrounds::kWidth, Backgrounds::kHeight,
                                           Random::seedOf(row.name));
        ok = out.writeWebp(std::string("images/") + row.name + ".webp", *map, false, 90.f) && ok;
    }
    return ok;
}

bool Pack::writeAll(Output& out) {
    // The sounds and the map backgrounds share nothing with the rest (no
    // lettering, no balls): they are made meanwhile on threads of their own.
    bool soundsOk = false, mapsOk = false;
    // Both lambdas hold references to out and to the flags in this function, so the threads must
    // be joined before it returns. A std::thread that is destroyed while still joinable ends the
    // program.
    std::thread sounds([&] { soundsOk = Sounds::writeAll(out); });
    std::thread maps([&] { mapsOk = writeMaps(out); });
    // Runs on the calling thread, as do the steps down to the joins. Anything added here that
    // shares changing state with the sounds or the maps would need a lock or a place after the
    // joins.
    bool ok = writeSheets(out);
    {
        CanvasPtr loading = Backgrounds::loading();
        ok = out.writeWebp("images/loading.webp", *loading, false, 90.f) && ok;
    }
    ok = FontBaker::writeAll(out) && ok;
    ok = Particles::writeAll(out) && ok;
    ok = Texts::writeAll(out) && ok;
    // TrueType labels: the side games' faces ("Marker Felt" is the engine's
    // default).
    ok = LabelFonts::writeAll(out) && ok;
    ok = SideGameArt::writeAll(out) && ok;
    // Each flag is written by one thread and read after its join. The join makes the value visible
    // here; reading a flag earlier would be a data race.
    sounds.join();
    maps.join();
    return ok && soundsOk && mapsOk;
}

}  // namespace art
