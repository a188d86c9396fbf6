// CONSTANTS
#define demo_PIN 16

// CLASS DECLARATION
class demo_Class {
private:
public:
};

