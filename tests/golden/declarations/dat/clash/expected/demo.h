// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    long count;
    serial_Class sio;
public:
};

