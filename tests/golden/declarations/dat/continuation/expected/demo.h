// CONSTANTS
#define demo_X 3

// CLASS DECLARATION
class demo_Class {
private:
public:
};

