// CONSTANTS

// CLASS DECLARATION
class motor_Class {
private:
public:
};

