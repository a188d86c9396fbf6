// CONSTANTS
#define Lists_TOP 9

// CLASS DECLARATION
class Lists_Class {
private:
    long seed;
public:
    long pick(long i);
};

