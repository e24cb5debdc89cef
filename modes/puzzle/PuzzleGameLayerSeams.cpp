// Mechanisms of the level that are not built yet: the run check and
// removal, the score texts, the map stars, the level's end and the track
// lines. Each does nothing until its mechanism lands here.
#include "modes/puzzle/PuzzleGameLayer.h"

int PuzzleGameLayer::clearCheack(const std::string&, int, bool) { return 0; }

void PuzzleGameLayer::showLaser(engine::Sprite*) {}

void PuzzleGameLayer::removeLaserFinish(engine::Node*) {}

void PuzzleGameLayer::showScore(const int&, const engine::Vec2&) {}

void PuzzleGameLayer::checkStar(float) {}

void PuzzleGameLayer::collision(float) {}

void PuzzleGameLayer::firstStarMoveFinished(engine::Node*) {}

void PuzzleGameLayer::secondStarMoveFinished(engine::Node*) {}

void PuzzleGameLayer::thirdStarMoveFinished(engine::Node*) {}

void PuzzleGameLayer::starMoveFinished(engine::Node*) {}

void PuzzleGameLayer::starBrokenMoveFinished(engine::Node*) {}

void PuzzleGameLayer::exitFinished(engine::Node*) {}

void PuzzleGameLayer::showRestScore() {}

void PuzzleGameLayer::showRestScoreCallback() {}

void PuzzleGameLayer::saveStatisticsData() {}
