// CONSTANTS
#define top_BAUD FullDuplexSerial_BAUD

// CLASS DECLARATION
class top_Class {
private:
    FullDuplexSerial_Class ser;
    Pins_Class pins;
    missing_Class gone;
    Motor_Class mot;
    FullDuplexSerial_Class two;
public:
};

