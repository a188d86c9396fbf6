// CONSTANTS

// CLASS DECLARATION
class Dice_Class {
private:
    hub_long seed , pool [ 4 ];
    hub_byte small;
public:
    long roll(void);
};

