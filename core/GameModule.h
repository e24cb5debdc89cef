#pragma once
// Start and end of the game's services. initLoad runs once from the launch
// hook, after the view has its design resolution; end runs on the quit
// paths just before the director is ended.
class GameModule {
public:
    static void initLoad();
    static void end();
};
