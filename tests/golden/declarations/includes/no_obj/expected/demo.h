// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    long x;
public:
};

