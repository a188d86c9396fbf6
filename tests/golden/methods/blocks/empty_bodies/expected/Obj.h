// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long waits(long p, long pin);
    long halt(void);
};

