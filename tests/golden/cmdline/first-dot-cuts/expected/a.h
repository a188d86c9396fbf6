// CONSTANTS

// CLASS DECLARATION
class a_Class {
private:
public:
};

