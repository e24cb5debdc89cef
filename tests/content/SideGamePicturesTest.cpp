// The side games' pictures against the places the games draw them at: the
// chess stones on the first and last rows and columns stay clear of the
// board picture's edges, and the board's own frame lies inside its picture;
// the runner's backdrop, drawn side by side with itself, runs on across the
// join.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/resources/Image.h"

namespace {

const std::string kChess = std::string(KESH_ASSETS) + "/sidegames/chess/";

struct Box {
    int x0, y0, x1, y1;  // inclusive pixel rows and columns; x1 < x0 when empty
};

// The pixels at least this opaque.
Box opaque(const engine::Image& image, int alpha) {
    Box b{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (static_cast<int>(image.pixelAt(x, y) & 0xFF) >= alpha) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

TEST(SideGamePicturesTest, ChessStonesStayClearOfTheBoardPicturesEdges) {
    engine::Image board;
    ASSERT_TRUE(board.decodeFile(kChess + "background.png"));
    // The board stands with its bottom-left corner at (20, 10), scaled to
    // fill the 480-unit height but for 10 units above and below; stones
    // are drawn at 0.8 on points (60 + 46x, 33 + 46y).
    const float scale = (480.f - 20.f) / static_cast<float>(board.height());
    const float left = 20.f, bottom = 10.f;
    const float right = left + scale * static_cast<float>(board.width());
    const float top = bottom + scale * static_cast<float>(board.height());
    const float gap = 4.f;  // units of board between a stone and the picture's edge
    const char* stones[] = {"rshuai.png", "rshi.png", "rxiang.png", "rche.png", "rma.png", "rpao.png", "rbing.png",
                            "bjiang.png", "bshi.png", "bxiang.png", "bche.png", "bma.png", "bpao.png", "bzu.png"};
    for (const char* file : stones) {
        SCOPED_TRACE(file);
        engine::Image stone;
        ASSERT_TRUE(stone.decodeFile(kChess + file));
        const Box b = opaque(stone, 64);
        ASSERT_GE(b.x1, b.x0);
        // The opaque box around the picture's centre, in units at 0.8.
        const float cx = stone.width() / 2.f, cy = stone.height() / 2.f;
        const float l = 0.8f * (b.x0 - cx), r = 0.8f * (b.x1 + 1 - cx);
        const float up = 0.8f * (cy - b.y0), down = 0.8f * (b.y1 + 1 - cy);
        EXPECT_GE(60.f + l, left + gap) << "column 0";
        EXPECT_LE(60.f + 46.f * 8 + r, right - gap) << "column 8";
        EXPECT_GE(33.f - down, bottom + gap) << "row 0";
        EXPECT_LE(33.f + 46.f * 9 + up, top - gap) << "row 9";
    }
    // The frame is drawn inside the picture: its outermost ring of pixels
    // stays clear.
    const Box frame = opaque(board, 32);
    EXPECT_GT(frame.x0, 0);
    EXPECT_GT(frame.y0, 0);
    EXPECT_LT(frame.x1, board.width() - 1);
    EXPECT_LT(frame.y1, board.height() - 1);
}

// The rows in which two columns differ by more than a soft edge would.
int differingRows(const engine::Image& image, int a, int b) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uint32_t p = image.pixelAt(a, y), q = image.pixelAt(b, y);
        int most = 0;
        for (int shift = 8; shift <= 24; shift += 8)
            most = std::max(most, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
        rows += most > 40 ? 1 : 0;
    }
    return rows;
}

TEST(SideGamePicturesTest, RunnerBackdropRunsOnFromItsRightEdgeIntoItsLeft) {
    engine::Image backdrop;
    ASSERT_TRUE(backdrop.decodeFile(std::string(KESH_ASSETS) + "/sidegames/runner/back_1.png"));
    ASSERT_EQ(backdrop.width(), 960);
    // The join (last column beside the first) is no rougher than any two
    // neighbouring columns inside the picture.
    int roughest = 0;
    for (int x = 0; x + 1 < backdrop.width(); ++x) roughest = std::max(roughest, differingRows(backdrop, x, x + 1));
    EXPECT_LE(differingRows(backdrop, backdrop.width() - 1, 0), roughest);
}

}  // namespace
