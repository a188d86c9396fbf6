// CONSTANTS
#define Lists_TOP 9

// CLASS DECLARATION
class Lists_Class {
private:
    hub_long seed;
public:
    long pick(long i);
};

