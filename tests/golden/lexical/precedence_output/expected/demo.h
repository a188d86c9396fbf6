// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
    long main(void);
};

