// CONSTANTS
#define demo_N 5

// CLASS DECLARATION
class demo_Class {
private:
    hub_long spare;
public:
};

