// CONSTANTS
#define demo_N 3

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

