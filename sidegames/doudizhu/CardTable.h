#pragma once
// What a seat needs of the table it sits at.
class CardTable {
public:
    virtual ~CardTable() = default;
    // The seat whose hand became empty.
    virtual void gameover(int playerId) = 0;
};
