// CONSTANTS

// CLASS DECLARATION
class Dice_Class {
private:
    long seed , pool [ 4 ];
    byte small;
public:
    long roll(void);
};

