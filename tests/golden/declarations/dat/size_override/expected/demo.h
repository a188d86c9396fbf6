// CONSTANTS
#define demo_K 0x1234

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

