// CONSTANTS

// CLASS DECLARATION
class leaf_Class {
private:
public:
    long two(void);
};

