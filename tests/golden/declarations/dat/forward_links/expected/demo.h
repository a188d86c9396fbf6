// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

