// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    hub_long col , flag;
public:
    long out(long c);
    long glued(long x);
};

