// CONSTANTS

// CLASS DECLARATION
class Ops_Class {
private:
public:
    long calc(long a, long b);
};

