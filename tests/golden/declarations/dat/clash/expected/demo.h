// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    serial_Class sio;
public:
};

