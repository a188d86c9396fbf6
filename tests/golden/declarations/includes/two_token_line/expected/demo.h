// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    numbers_Class num;
public:
};

