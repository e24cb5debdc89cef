/*
 * Gives the game's layout numbers their storage and fills them in one call. Every definition
 * starts at zero, so code that reads a number before init has run gets 0 and no error. Some values
 * are computed from other members, which makes the order inside init matter: sizes, scale factors
 * and halves come first, the positions built on them after. The scale factors are copies taken
 * from the view during that call and do not follow later changes to it.
 */
#include "core/Layout.h"

#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"

// A new number needs a declaration in the class, a definition here and an assignment in init; if
// the last is left out, it silently stays 0. The zeros are constant initialisers, so they are in
// place before constructors of other static objects run.
int Layout::WIDTH = 0;
int Layout::HEIGHT = 0;
int Layout::HALF_WIDTH = 0;
int Layout::HALF_HEIGHT = 0;
float Layout::SCALE_WIDTH = 0.f;
float Layout::SCALE_HEIGHT = 0.f;
float Layout::ANIMATION_INTERVAL_MIN = 0.f;
int Layout::BALL_RADIUS = 0;
int Layout::BALL_DISTANCE = 0;
int Layout::NEXT_BALL_DISTANCE = 0;
int Layout::ROLL_IN_SPEED = 0;
int Layout::ROLL_OUT_SPEED = 0;
float Layout::SCORE_VELOCITY = 0.f;
float Layout::BUBBLE_VELOCITY = 0.f;
int Layout::TOP_SCORE_X = 0;
int Layout::TOP_LEVEL_X = 0;
float Layout::TOP_LEVEL_Y = 0.f;
int Layout::PROGRESS_BAR_X = 0;
int Layout::PROGRESS_BAR_Y = 0;
int Layout::FIRST_STAR_BLACK_X = 0;
int Layout::SECOND_STAR_BLACK_X = 0;
int Layout::THIRD_STAR_BLACK_X = 0;
int Layout::SECOND_STAR_BLACK_Y = 0;
int Layout::FIRST_GOAL_STAR_BLACK_X = 0;
int Layout::FIRST_GOAL_STAR_BLACK_Y = 0;
int Layout::SECOND_GOAL_STAR_BLACK_X = 0;
int Layout::SECOND_GOAL_STAR_BLACK_Y = 0;
int Layout::THIRD_GOAL_STAR_BLACK_X = 0;
int Layout::THIRD_GOAL_STAR_BLACK_Y = 0;
int Layout::GOAL_GAME_BOTTOM_LEVELX = 0;
int Layout::GOAL_GAME_BOTTOM_LEVELY = 0;
int Layout::GOAL_LABEL_FIRST_X = 0;
int Layout::GOAL_LABEL_FIRST_Y = 0;
int Layout::GOAL_LABEL_SECOND_X = 0;
int Layout::GOAL_LABEL_SECOND_Y = 0;
int Layout::GOAL_LABEL_THIRD_X = 0;
int Layout::GOAL_LABEL_THIRD_Y = 0;
int Layout::GOAL_LABEL_FOUR_X = 0;
int Layout::GOAL_LABEL_FOUR_Y = 0;
int Layout::GOAL_PLAY_FIRST_X = 0;
int Layout::GOAL_PLAY_FIRST_Y = 0;
int Layout::GOAL_PLAY_SECOND_X = 0;
int Layout::GOAL_PLAY_SECOND_Y = 0;
int Layout::GOAL_PLAY_THIRD_X = 0;
int Layout::GOAL_PLAY_THIRD_Y = 0;
int Layout::GOAL_PLAY_FOUR_X = 0;
int Layout::GOAL_PLAY_FOUR_Y = 0;
int Layout::LEVEL_LAYER_BG_X = 0;
int Layout::LEVEL_LAYER_BG_Y = 0;
int Layout::LEVEL_LAYER_TOP_GAP = 0;
int Layout::LEVEL_LAYER_RIGHT_GAP = 0;
int Layout::LEVEL_LAYER_BOTTOM_GAP = 0;
int Layout::LEVEL_LAYER_LEFT_GAP = 0;
int Layout::LEVEL_LAYER_ITEM_GAP = 0;
int Layout::PAUSE_PUZZLE_LEVEL_GAP = 0;
int Layout::PAUSE_PUZZLE_MENU_Y_GAP = 0;
int Layout::LAYER_PAUSE_WORD_GAP = 0;
float Layout::FONT_PAUSE_SCALE = 0.f;
int Layout::FINAL_SCORE_Y = 0;
int Layout::LEVEL_CLEARD_STAR_OFFSET = 0;
int Layout::LEVEL_CLEARD_STAR_GAP = 0;
int Layout::LEVEL_CLEARD_MID_STAR_X = 0;
int Layout::LEVEL_CLEARD_MID_STAR_Y = 0;
int Layout::NEW_HIGH_SCORE = 0;
int Layout::DOUBLE_Y = 0;
int Layout::ACHIVEMENT_LAYER_TOP_GAP = 0;
int Layout::ACHIVEMENT_LAYER_RIGHT_GAP = 0;
int Layout::ACHIVEMENT_LAYER_LEFT_GAP = 0;
int Layout::ACHIVEMENT_LAYER_ITEM_GAP = 0;
int Layout::ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP = 0;
int Layout::ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP = 0;
int Layout::ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP = 0;
int Layout::ACHIVEMENT_LABEL_Y = 0;
int Layout::BACK_GRADE_X = 0;
int Layout::BACK_GRADE_Y = 0;
int Layout::WORLD_GESTURE_LENGTH = 0;
int Layout::WORLD_CLICK_MOVE_LENGTH = 0;
int Layout::WORLD_PIC_WIDTH = 0;
int Layout::WORLD_STAR_GAP = 0;
int Layout::PAGE_DOT_GAP = 0;
int Layout::PAGE_DOT_Y = 0;
int Layout::BACK_LEVEL_X = 0;
int Layout::BACK_LEVEL_Y = 0;
int Layout::TOTAL_STAR_X = 0;
int Layout::TOTAL_STAR_Y = 0;
int Layout::TOTAL_STAR_GAP = 0;
int Layout::LEVEL_BLOCK_SIZE = 0;
int Layout::LEVEL_MAX_COL = 0;
int Layout::LEVEL_MAX_ROW = 0;
int Layout::LEVEL_MAX_ROW_POS = 0;
int Layout::LEVEL_MIN_X = 0;
int Layout::LEVEL_MAX_Y = 0;
int Layout::TOP_LEVEL_LABEL_GAP = 0;
int Layout::MENU_BUTTON_TOP_X = 0;
int Layout::MENU_BUTTON_TOP_Y = 0;
int Layout::MENU_ACHI_X = 0;
int Layout::MENU_ACHI_Y = 0;
int Layout::MENU_HELP_X = 0;
int Layout::MENU_HELP_Y = 0;
int Layout::MENU_RANK_X = 0;
int Layout::MENU_RANK_Y = 0;
int Layout::MENU_SOUND_X = 0;
int Layout::MENU_SOUND_Y = 0;
int Layout::MENU_LOGO_X = 0;
int Layout::MENU_LOGO_Y = 0;
int Layout::EXIT_LAYER_TOP_GAP = 0;
int Layout::EXIT_LAYER_RIGHT_GAP = 0;
int Layout::EXIT_LAYER_BOTTOM_GAP = 0;
int Layout::EXIT_LAYER_LEFT_GAP = 0;
int Layout::SHAKE_MIN = 0;
int Layout::SHAKE_MAX = 0;
int Layout::MOVE_DELTA = 0;
int Layout::SECOND_LEVEL_MOVE_DELTA = 0;

// A repeated call gives the fixed numbers the same values again and reads the scale factors
// afresh, together with the shot speed that depends on them.
void Layout::init() {
    ANIMATION_INTERVAL_MIN = 0.05f;
    WIDTH = 640;
    HEIGHT = 1136;

    // Set before the view is asked, so that both factors are usable without one; a SCALE_HEIGHT
    // left at 0 would make the shot speed 0.
    SCALE_WIDTH = 1.f;
    SCALE_HEIGHT = 1.f;
    if (const engine::View* view = engine::Context::current().director().getView()) {
        SCALE_WIDTH = view->getScaleX();
        // This factor feeds BUBBLE_VELOCITY further down, the one other value here that depends on
        // the view: a factor of 0.5 gives 482.8. Positions stay in design units and are not
        // scaled.
        SCALE_HEIGHT = view->getScaleY();
    } else {
        engine::log("[Layout] No view yet; taking the scale as 1.0");
    }

    // Must stay ahead of the lines that use the halves. Placed after them, the code would still
    // compile but work with 0: the first star would land at -65 instead of 255.
    HALF_WIDTH = WIDTH / 2;
    HALF_HEIGHT = HEIGHT / 2;

    BALL_RADIUS = 24;
    // Twice BALL_RADIUS, so two balls of that radius at this distance just touch; change both
    // numbers together.
    BALL_DISTANCE = 48;
    NEXT_BALL_DISTANCE = -31;
    ROLL_IN_SPEED = 8;
    ROLL_OUT_SPEED = 16;
    SCORE_VELOCITY = 400.0f;
    // The product is taken in float, then scaled in double, as the shot
    // speed has always been computed: 965.6 at a factor of 1.0.
    BUBBLE_VELOCITY = static_cast<float>(static_cast<double>(SCALE_HEIGHT * 1136.0f) * 0.85);

    // Measured from the right edge: 640 - 95 = 545.
    TOP_SCORE_X = WIDTH - 95;
    TOP_LEVEL_X = 42;
    TOP_LEVEL_Y = 32.0f;
    PROGRESS_BAR_X = HALF_WIDTH;
    PROGRESS_BAR_Y = 38;
    // The three stars stand 65 apart around the middle of the screen, at 255, 320 and 385.
    FIRST_STAR_BLACK_X = HALF_WIDTH - 65;
    SECOND_STAR_BLACK_X = HALF_WIDTH;
    THIRD_STAR_BLACK_X = HALF_WIDTH + 65;
    SECOND_STAR_BLACK_Y = 80;

    // Unlike the stars above, this block uses plain literals, so a change of WIDTH does not move
    // it. The middle star is 15 higher than its neighbours.
    FIRST_GOAL_STAR_BLACK_X = 308;
    FIRST_GOAL_STAR_BLACK_Y = 57;
    SECOND_GOAL_STAR_BLACK_X = 335;
    SECOND_GOAL_STAR_BLACK_Y = 72;
    THIRD_GOAL_STAR_BLACK_X = 361;
    THIRD_GOAL_STAR_BLACK_Y = 57;
    GOAL_GAME_BOTTOM_LEVELX = 43;
    GOAL_GAME_BOTTOM_LEVELY = 32;
    GOAL_LABEL_FIRST_X = 412;
    GOAL_LABEL_FIRST_Y = 57;
    GOAL_LABEL_SECOND_X = 476;
    GOAL_LABEL_SECOND_Y = 57;
    GOAL_LABEL_THIRD_X = 540;
    GOAL_LABEL_THIRD_Y = 57;
    GOAL_LABEL_FOUR_X = 604;
    GOAL_LABEL_FOUR_Y = 57;
    // The four columns pair with the labels above: each lies 1 or 2 units to the left of its label
    // and 21 lower (36 against 57), so shift both rows together.
    GOAL_PLAY_FIRST_X = 411;
    GOAL_PLAY_FIRST_Y = 36;
    GOAL_PLAY_SECOND_X = 474;
    GOAL_PLAY_SECOND_Y = 36;
    GOAL_PLAY_THIRD_X = 538;
    GOAL_PLAY_THIRD_Y = 36;
    GOAL_PLAY_FOUR_X = 602;
    GOAL_PLAY_FOUR_Y = 36;

    LEVEL_LAYER_BG_X = HALF_WIDTH;
    LEVEL_LAYER_BG_Y = HALF_HEIGHT;
    LEVEL_LAYER_TOP_GAP = 92;
    LEVEL_LAYER_RIGHT_GAP = 90;
    LEVEL_LAYER_BOTTOM_GAP = 90;
    LEVEL_LAYER_LEFT_GAP = 90;
    LEVEL_LAYER_ITEM_GAP = 36;
    PAUSE_PUZZLE_LEVEL_GAP = 85;
    PAUSE_PUZZLE_MENU_Y_GAP = 140;
    LAYER_PAUSE_WORD_GAP = 38;
    FONT_PAUSE_SCALE = 0.9f;
    FINAL_SCORE_Y = 285;
    LEVEL_CLEARD_STAR_OFFSET = 50;
    LEVEL_CLEARD_STAR_GAP = 30;
    LEVEL_CLEARD_MID_STAR_X = HALF_WIDTH;
    // 568 + 70 = 638, which is above the middle because y grows upwards.
    LEVEL_CLEARD_MID_STAR_Y = HALF_HEIGHT + 70;
    NEW_HIGH_SCORE = -55;
    DOUBLE_Y = 100;

    ACHIVEMENT_LAYER_TOP_GAP = -60;
    ACHIVEMENT_LAYER_RIGHT_GAP = 84;
    ACHIVEMENT_LAYER_LEFT_GAP = 84;
    ACHIVEMENT_LAYER_ITEM_GAP = 20;
    ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP = 0;
    ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP = 0;
    ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP = 0;
    ACHIVEMENT_LABEL_Y = 100;
    BACK_GRADE_X = HALF_WIDTH;
    BACK_GRADE_Y = 230;

    WORLD_GESTURE_LENGTH = 60;
    WORLD_CLICK_MOVE_LENGTH = 20;
    WORLD_PIC_WIDTH = 700;
    WORLD_STAR_GAP = 20;
    PAGE_DOT_GAP = 40;
    PAGE_DOT_Y = 80;
    BACK_LEVEL_X = HALF_WIDTH;
    BACK_LEVEL_Y = HALF_HEIGHT - 320;
    TOTAL_STAR_X = HALF_WIDTH;
    // Measured down from the top edge: 1136 - 224 = 912.
    TOTAL_STAR_Y = HEIGHT - 224;
    TOTAL_STAR_GAP = 30;
    LEVEL_BLOCK_SIZE = 104;
    LEVEL_MAX_COL = 5;
    LEVEL_MAX_ROW = 5;
    // One less than LEVEL_MAX_ROW; keep the two in step.
    LEVEL_MAX_ROW_POS = 4;
    // 520 equals five columns of 104, and 52 is half a block, so this is the centre of the first
    // column: 60 + 52 = 112. The fifth centre is then 112 + 4 * 104 = 528, leaving the same 60
    // free on the right. The literals do not follow LEVEL_BLOCK_SIZE or LEVEL_MAX_COL, so a change
    // to either must be carried over here by hand.
    LEVEL_MIN_X = (WIDTH - 520) / 2 + 52;
    LEVEL_MAX_Y = 770;
    TOP_LEVEL_LABEL_GAP = 328;

    MENU_BUTTON_TOP_X = HALF_WIDTH;
    MENU_BUTTON_TOP_Y = HALF_HEIGHT + 10;
    MENU_ACHI_X = 230;
    MENU_ACHI_Y = 45;
    MENU_HELP_X = 416;
    MENU_HELP_Y = 45;
    // 640 - 50 = 590, the mirror image of MENU_SOUND_X on the left.
    MENU_RANK_X = WIDTH - 50;
    MENU_RANK_Y = 45;
    MENU_SOUND_X = 50;
    MENU_SOUND_Y = 45;
    MENU_LOGO_X = HALF_WIDTH;
    // 568 + 347 = 915, which is 221 below the top edge.
    MENU_LOGO_Y = HALF_HEIGHT + 347;
    EXIT_LAYER_TOP_GAP = 60;
    EXIT_LAYER_RIGHT_GAP = 80;
    EXIT_LAYER_BOTTOM_GAP = 60;
    EXIT_LAYER_LEFT_GAP = 80;
    SHAKE_MIN = 20;
    SHAKE_MAX = 50;

    MOVE_DELTA = 5;
    SECOND_LEVEL_MOVE_DELTA = 3;
}
