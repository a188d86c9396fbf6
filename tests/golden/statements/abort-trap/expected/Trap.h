// CONSTANTS

// CLASS DECLARATION
class Trap_Class {
private:
    hub_long table [ 4 ];
    long check(long v);
public:
    long run(long x);
};

