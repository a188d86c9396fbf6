// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long col , flag;
public:
    long out(long c);
    long glued(long x);
};

