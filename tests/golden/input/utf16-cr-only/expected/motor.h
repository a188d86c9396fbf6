// CONSTANTS
#define motor_X 1
#define motor_Y ( motor_X + 1)

// CLASS DECLARATION
class motor_Class {
private:
public:
};

