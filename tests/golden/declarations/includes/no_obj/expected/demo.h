// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long x;
public:
};

