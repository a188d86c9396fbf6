// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class sio;
    motor_Class drv;
    board_Class cfg;
    pins_Class old;
public:
};

