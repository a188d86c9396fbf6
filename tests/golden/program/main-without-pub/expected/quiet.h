// CONSTANTS
#define quiet_X 1

// CLASS DECLARATION
class quiet_Class {
private:
    long hidden(void);
public:
};

