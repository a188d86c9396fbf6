// CONSTANTS
#define demo_HALF 0x3F000000

// CLASS DECLARATION
class demo_Class {
private:
public:
};

