// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class sio;
    thing_Class OBJ;
public:
};

