// CONSTANTS
#define motor_MAX 3

// CLASS DECLARATION
class motor_Class {
private:
public:
    long go(void);
};

