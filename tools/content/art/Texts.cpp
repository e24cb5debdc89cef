/*
 * Turns a fixed table of keys and English captions into one property list and writes it through
 * Output, returning whether that write succeeded.
 */
#include "tools/content/art/Texts.h"

#include "tools/content/art/Plist.h"

namespace art {

bool Texts::writeAll(Output& out) {
    // Short enough for the dialogs: captions stand left of their figures.
    static const char* const texts[][2] = {
        {"test", "English texts ready"},
        {"my_achivement", "My Records"},
        {"clear_bubbles", "Balls cleared"},
        {"shoot_bubbles", "Balls shot"},
        {"arcade_best_score", "Arcade best"},
        {"arcade_best_level", "Arcade level"},
        {"puzzle_all_score", "Puzzle score"},
        {"puzzle_all_star", "Puzzle stars"},
        {"play_game_time", "Time played"},
        {"best_comb_count", "Best combo"},
        {"best_link_count", "Best chain"},
        {"level_label", "Level"},
        {"high_score", "Best"},
        {"history_high_score", "Best score"},
        {"final_score_name", "Score"},
        {"time", "Time bonus"},
        {"current_score", "Score"},
        {"goal_max_time", "Time"},
        {"goal_max_shoot", "Shots"},
    };
    // The loop takes its length from the table, so a new row needs no other change. Keys are what
    // readers look up and must stay as they are; only the second column is wording, and several
    // keys may share one caption.
    Plist root = Plist::dict();
    for (const auto& t : texts) root.set(t[0], Plist::string(t[1]));
    return out.writeText("fonts/text_en.plist", root.document());
}

}  // namespace art
