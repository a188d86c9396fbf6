// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class sio;
    numbers_Class num;
public:
};

