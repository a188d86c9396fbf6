// CONSTANTS
#define demo_A 1
#define demo_C 3

// CLASS DECLARATION
class demo_Class {
private:
public:
};

