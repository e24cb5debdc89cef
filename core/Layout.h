#pragma once
// Placement and tuning numbers of the whole game, in design units of the
// 640 × 1136 portrait area (origin bottom left, y up). Layout::init sets
// them once at start-up, after the view has its design resolution; nothing
// else writes them.
class Layout {
public:
    Layout() = delete;

    // Reads the running view's scale factors; call after the design
    // resolution is set. Without a view the factors are taken as 1.0.
    static void init();

    // Screen, view and timing
    static int WIDTH;
    static int HEIGHT;
    static int HALF_WIDTH;
    static int HALF_HEIGHT;
    static float SCALE_WIDTH;
    static float SCALE_HEIGHT;
    static float ANIMATION_INTERVAL_MIN;

    // Chain, shot and scoring
    static int BALL_RADIUS;
    static int BALL_DISTANCE;
    static int NEXT_BALL_DISTANCE;
    static int ROLL_IN_SPEED;
    static int ROLL_OUT_SPEED;
    static float SCORE_VELOCITY;
    static float BUBBLE_VELOCITY;

    // Puzzle and Arcade HUD
    static int TOP_SCORE_X;
    static int TOP_LEVEL_X;
    static float TOP_LEVEL_Y;
    static int PROGRESS_BAR_X;
    static int PROGRESS_BAR_Y;
    static int FIRST_STAR_BLACK_X;
    static int SECOND_STAR_BLACK_X;
    static int THIRD_STAR_BLACK_X;
    static int SECOND_STAR_BLACK_Y;

    // Challenge HUD
    static int FIRST_GOAL_STAR_BLACK_X;
    static int FIRST_GOAL_STAR_BLACK_Y;
    static int SECOND_GOAL_STAR_BLACK_X;
    static int SECOND_GOAL_STAR_BLACK_Y;
    static int THIRD_GOAL_STAR_BLACK_X;
    static int THIRD_GOAL_STAR_BLACK_Y;
    static int GOAL_GAME_BOTTOM_LEVELX;
    static int GOAL_GAME_BOTTOM_LEVELY;
    static int GOAL_LABEL_FIRST_X;
    static int GOAL_LABEL_FIRST_Y;
    static int GOAL_LABEL_SECOND_X;
    static int GOAL_LABEL_SECOND_Y;
    static int GOAL_LABEL_THIRD_X;
    static int GOAL_LABEL_THIRD_Y;
    static int GOAL_LABEL_FOUR_X;
    static int GOAL_LABEL_FOUR_Y;
    static int GOAL_PLAY_FIRST_X;
    static int GOAL_PLAY_FIRST_Y;
    static int GOAL_PLAY_SECOND_X;
    static int GOAL_PLAY_SECOND_Y;
    static int GOAL_PLAY_THIRD_X;
    static int GOAL_PLAY_THIRD_Y;
    static int GOAL_PLAY_FOUR_X;
    static int GOAL_PLAY_FOUR_Y;

    // Dialogs of the play scenes
    static int LEVEL_LAYER_BG_X;
    static int LEVEL_LAYER_BG_Y;
    static int LEVEL_LAYER_TOP_GAP;
    static int LEVEL_LAYER_RIGHT_GAP;
    static int LEVEL_LAYER_BOTTOM_GAP;
    static int LEVEL_LAYER_LEFT_GAP;
    static int LEVEL_LAYER_ITEM_GAP;
    static int PAUSE_PUZZLE_LEVEL_GAP;
    static int PAUSE_PUZZLE_MENU_Y_GAP;
    static int LAYER_PAUSE_WORD_GAP;
    static float FONT_PAUSE_SCALE;
    static int FINAL_SCORE_Y;
    static int LEVEL_CLEARD_STAR_OFFSET;
    static int LEVEL_CLEARD_STAR_GAP;
    static int LEVEL_CLEARD_MID_STAR_X;
    static int LEVEL_CLEARD_MID_STAR_Y;
    static int NEW_HIGH_SCORE;
    static int DOUBLE_Y;

    // Statistics screen
    static int ACHIVEMENT_LAYER_TOP_GAP;
    static int ACHIVEMENT_LAYER_RIGHT_GAP;
    static int ACHIVEMENT_LAYER_LEFT_GAP;
    static int ACHIVEMENT_LAYER_ITEM_GAP;
    static int ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP;
    static int ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP;
    static int ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP;
    static int ACHIVEMENT_LABEL_Y;
    static int BACK_GRADE_X;
    static int BACK_GRADE_Y;

    // Selection screens
    static int WORLD_GESTURE_LENGTH;
    static int WORLD_CLICK_MOVE_LENGTH;
    static int WORLD_PIC_WIDTH;
    static int WORLD_STAR_GAP;
    static int PAGE_DOT_GAP;
    static int PAGE_DOT_Y;
    static int BACK_LEVEL_X;
    static int BACK_LEVEL_Y;
    static int TOTAL_STAR_X;
    static int TOTAL_STAR_Y;
    static int TOTAL_STAR_GAP;
    static int LEVEL_BLOCK_SIZE;
    static int LEVEL_MAX_COL;
    static int LEVEL_MAX_ROW;
    static int LEVEL_MAX_ROW_POS;
    static int LEVEL_MIN_X;
    static int LEVEL_MAX_Y;
    static int TOP_LEVEL_LABEL_GAP;

    // Main menu
    static int MENU_BUTTON_TOP_X;
    static int MENU_BUTTON_TOP_Y;
    static int MENU_ACHI_X;
    static int MENU_ACHI_Y;
    static int MENU_HELP_X;
    static int MENU_HELP_Y;
    static int MENU_RANK_X;
    static int MENU_RANK_Y;
    static int MENU_SOUND_X;
    static int MENU_SOUND_Y;
    static int MENU_LOGO_X;
    static int MENU_LOGO_Y;
    static int EXIT_LAYER_TOP_GAP;
    static int EXIT_LAYER_RIGHT_GAP;
    static int EXIT_LAYER_BOTTOM_GAP;
    static int EXIT_LAYER_LEFT_GAP;
    static int SHAKE_MIN;
    static int SHAKE_MAX;

    // Ball-strike helpers
    static int MOVE_DELTA;
    static int SECOND_LEVEL_MOVE_DELTA;
};
