// CONSTANTS
#define demo_OFFSET 8

// CLASS DECLARATION
class demo_Class {
private:
public:
};

