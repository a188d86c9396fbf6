// CONSTANTS
#define demo_Size 4
#define demo_NEG ( - 1)

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

