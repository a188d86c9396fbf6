// CONSTANTS
#define demo_HALF 0.5

// CLASS DECLARATION
class demo_Class {
private:
public:
};

