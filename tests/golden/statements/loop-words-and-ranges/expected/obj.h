// CONSTANTS
#define obj_STEP 3

// CLASS DECLARATION
class obj_Class {
private:
public:
    long m(long x);
};

