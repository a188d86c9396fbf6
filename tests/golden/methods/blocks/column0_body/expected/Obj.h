// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long zero(long p);
    long one(long x);
    long mixed(long x);
};

